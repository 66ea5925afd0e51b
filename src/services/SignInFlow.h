#pragma once

#include "AuthApi.h"
#include "SessionNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

namespace kalvento {

class Navigator;
class SessionController;
class TokenStorage;

// Moves a sign-in from one step's page to the next and completes it once the service issues a token.
class SignInFlow : public QObject {
    Q_OBJECT
public:
    SignInFlow(Navigator* navigator, TokenStorage* storage, AuthApi* authApi,
               std::function<SessionController*()> sessionController, QObject* parent = nullptr);

    // Completes when the next page is shown; fails with ApiException (possibly SignInInterruptedException).
    QCoro::Task<void> continueSignIn(LoginResult result);
    void backToLogin(std::optional<SessionNotice> notice = std::nullopt);

    static std::optional<SessionNotice> blockedNoticeFor(const ApiUser& user);
    // The user as the shell's view reads it.
    static QVariantMap userForShell(const ApiUser& user);
    // The notice for an error that refuses a blocked account.
    static SessionNotice noticeForBlockedCode(const QString& code);

private:
    QCoro::Task<void> _abandon(QString token);

    QPointer<Navigator> _navigator;
    TokenStorage* _storage;
    AuthApi* _authApi;
    std::function<SessionController*()> _sessionController;
};

} // namespace kalvento
