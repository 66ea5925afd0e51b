/*
 * Builds the client's services against a local scripted server and an in-memory store, and returns
 * from the constructor only once the requested language is in force. Tests then script answers on
 * the server, drive the services and look at the recorded requests.
 */
#pragma once

#include "AppServices.h"
#include "LocaleState.h"
#include "MemorySecureStore.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonObject>
#include <QTest>

#include <ctime>
#include <memory>

namespace kalvento::test {

// A signed-in client wired like the program, talking to a scripted server, in one language.
struct PanelFixture {
    ScriptedServer server;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    // Declared last so it is destroyed first, while the server and store still exist.
    std::unique_ptr<AppServices> services;

    explicit PanelFixture(const QString& language = QStringLiteral("en"))
    {
        if (!server.listen())
            qFatal("scripted server did not start");
        // Must precede the services: nothing else here hands them the language.
        store->values.insert("kalvento_locale", language);
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(server.url()), [s = store] { return s; }});
        if (!waitUntil([&] { return services->localeState()->locale() == language; }))
            qFatal("the language was not applied");
    }

    static ScriptedAnswer balance(const QJsonValue& available)
    {
        return ScriptedAnswer::json(200, QJsonObject{{"balance", available}, {"available", available}});
    }

    QList<ReceivedRequest> requestsTo(const QString& path) const
    {
        QList<ReceivedRequest> found;
        // Matches the path only, so a GET and a POST to it both count, in recorded order.
        for (const ReceivedRequest& request : server.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

    SnackBarHost* snackBars() { return services->snackBarHost(); }
};

// Sets the computer's zone for this process, as a POSIX TZ value.
inline void useTimeZone(const char* zone)
{
    // POSIX offsets count westward: "XXX-3" is three hours ahead of UTC. The value stays set for
    // later tests.
    qputenv("TZ", zone);
    tzset();
}

} // namespace kalvento::test
