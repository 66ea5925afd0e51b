#pragma once

#include "SessionNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

namespace kalvento {

class Navigator;
class SnackBarHost;
class TokenStorage;

// The one place that ends a session: forgets the stored session, revokes the token in the
// background, and replaces every page by the login screen with the reason.
class SessionController : public QObject {
    Q_OBJECT
public:
    using LogoutFunction = std::function<QCoro::Task<void>(QString token)>;

    SessionController(Navigator* navigator, SnackBarHost* snackBars, TokenStorage* storage,
                      LogoutFunction logout, QObject* parent = nullptr);

    bool isActive() const { return _active; }
    bool isRetrying() const { return _retrying; }

    void markActive() { _active = true; }
    QCoro::Task<void> signOut(std::optional<SessionNotice> notice = std::nullopt, bool revoke = true);
    QCoro::Task<void> handleUnauthorized();
    QCoro::Task<void> handleAccountBlocked(QString code);
    QCoro::Task<void> revokeInBackground(QString token);
    QCoro::Task<void> retryPendingRevokes();

    // For the shell and the splash screen's log-out buttons.
    Q_INVOKABLE void logOut();

    // Whether a failed revocation is final (the service considers the token gone).
    static bool isFinalRevocationFailure(std::exception_ptr failure);

signals:
    // The session is over (log-out, expiry, a blocked account): what it kept in memory goes too.
    void sessionEnded();

private:
    void _showLogin(std::optional<SessionNotice> notice);

    QPointer<Navigator> _navigator;
    QPointer<SnackBarHost> _snackBars;
    TokenStorage* _storage;
    LogoutFunction _logout;
    bool _active = false;
    bool _retrying = false;
};

} // namespace kalvento
