#pragma once

#include <QString>
#include <QUrl>

namespace kalvento {

// The keyring names under which one service's session is kept. A token is only ever read back for the
// service that issued it: the build's own service keeps the plain names (so sessions stored before
// survive), every other root gets names of its own.
struct SessionKeys {
    QString token;
    QString tokenExpiresAt;
    QString pendingRevokes;
    QString actingAsTenantId;

    // The plain names of the build's own service.
    static SessionKeys own();
    // The names for `serviceRoot`: the plain ones when it is the same root as `ownRoot`.
    static SessionKeys forService(const QUrl& serviceRoot, const QUrl& ownRoot);
    // Scheme, host, port and path, in one spelling for one root ("HTTP://Host:80/v1/" is
    // "http://host:80/v1").
    static QString normalisedRoot(const QUrl& root);
};

} // namespace kalvento
