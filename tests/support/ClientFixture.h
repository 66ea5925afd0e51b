#pragma once

#include "AppServices.h"
#include "LocaleState.h"
#include "MemorySecureStore.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <memory>
#include <optional>

namespace kalvento::test {

// A client wired like the program, talking to a scripted server and keeping secrets in memory;
// optionally already in one interface language. Header-only: tests that use it link kalvento_core.
struct ClientFixture {
    ScriptedServer server;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    std::unique_ptr<AppServices> services;

    explicit ClientFixture(std::optional<QString> language = std::nullopt)
    {
        if (!server.listen())
            qFatal("scripted server did not start");
        if (language)
            store->values.insert("kalvento_locale", *language);
        // The scripted server stands in for the build's own service: the session keeps the plain key names.
        services = std::make_unique<AppServices>(AppConfig{
            ServiceEndpoints::withServiceRoot(server.url()), [s = store] { return s; }, {}, server.url()});
        if (language && !waitUntil([&] { return services->localeState()->locale() == *language; }))
            qFatal("the language was not applied");
    }

    QList<ReceivedRequest> requestsTo(const QString& path) const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : server.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }
};

} // namespace kalvento::test
