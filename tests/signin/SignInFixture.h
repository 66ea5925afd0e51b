/*
 * Extends ClientFixture with the answer body for the signed-in user and with two readers of what
 * the scripted service has received. Both readers filter the recorded requests by path, so they
 * can be polled while calls are still under way.
 */
#pragma once

#include "ClientFixture.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

namespace kalvento::test {

// A client without a stored session, and the service answers that signing in needs.
struct SignInFixture : ClientFixture {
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
        // The comparison counts as 1 or 0.
        for (const auto& request : requestsTo(path))
            n += request.method == method;
        return n;
    }

    QList<QByteArray> logoutAuthorizations() const
    {
        QList<QByteArray> result;
        // One entry per log-out request, so the size of the list also tells how many were sent.
        for (const auto& request : requestsTo("/v1/auth/logout"))
            result.append(request.header("authorization"));
        return result;
    }
};

} // namespace kalvento::test
