#pragma once

#include "ClientFixture.h"

#include <QJsonObject>
#include <QTest>

#include <ctime>
#include <memory>

namespace kalvento::test {

// A signed-in client wired like the program, talking to a scripted server, in one language.
struct PanelFixture : ClientFixture {
    // Signed in as an administrator, who may change everything; a test of another role sets its own.
    explicit PanelFixture(const QString& language = QStringLiteral("en")) : ClientFixture(language)
    {
        services->roles()->setUser(QStringLiteral("admin"));
    }

    static ScriptedAnswer balance(const QJsonValue& available)
    {
        return ScriptedAnswer::json(200, QJsonObject{{"balance", available}, {"available", available}});
    }

    SnackBarHost* snackBars() { return services->snackBarHost(); }
};

// Sets the computer's zone for this process, as a POSIX TZ value.
inline void useTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace kalvento::test
