#pragma once

#include "AppServices.h"
#include "MemorySecureStore.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

namespace kalvento::test {

// A client wired like the program, talking to a scripted server and keeping secrets in memory.
struct SignInFixture {
    ScriptedServer server;
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    std::unique_ptr<AppServices> services;

    SignInFixture()
    {
        if (!server.listen())
            qFatal("scripted server did not start");
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(server.url()), [s = store] { return s; }});
    }

    static QJsonObject user(const QString& tenantStatus = "active", bool superAdmin = false)
    {
        return QJsonObject{
            {"data", QJsonObject{{"user", QJsonObject{{"id", 7},
                                                      {"name", "Ayşe Demo"},
                                                      {"email", "ayse@demo.test"},
                                                      {"role", superAdmin ? "super_admin" : "admin"}}},
                                 {"tenant", QJsonObject{{"id", 3}, {"status", tenantStatus}}}}}};
    }

    int countRequests(const QByteArray& method, const QString& path) const
    {
        int n = 0;
        for (const auto& request : server.requests())
            n += request.method == method && request.path == path;
        return n;
    }

    QList<QByteArray> logoutAuthorizations() const
    {
        QList<QByteArray> result;
        for (const auto& request : server.requests())
            if (request.path == QLatin1String("/v1/auth/logout"))
                result.append(request.header("authorization"));
        return result;
    }
};

} // namespace kalvento::test
