/*
 * Decides at start-up whether the stored session leads to the shell or to the login page.
 * _decide() reads the token, then its expiry, then asks the server for the user, and each stage
 * can end the decision early. Failures of the last stage go to _showMeFailure(), which signs out
 * or leaves an error from which decide() can be called again.
 */
#include "SplashController.h"

#include "AuthApi.h"
#include "SessionController.h"
#include "SignInFlow.h"
#include "TokenStorage.h"

namespace kalvento {

void SplashController::setError(const UiText& error)
{
    if (_error == error)
        return;
    _error = error;
    emit errorChanged();
}

void SplashController::decide()
{
    _decide();
}

void SplashController::logOut()
{
    if (services())
        services()->sessionController()->signOut(std::nullopt, true);
}

void SplashController::_showMeFailure(const Failure& failure)
{
    SessionController* session = services()->sessionController();
    // Only a refused token or a blocked account ends the session; a network error, for example,
    // must not cost the user the login.
    if (failure.status() == 401)
        session->signOut(SessionNotice::expired, false);
    else if (failure.api && failure.api->isAccountBlocked())
        session->signOut(SignInFlow::noticeForBlockedCode(failure.api->code.value_or(QString())), true);
    else
        setError(failure.text); // the session stays: the user retries or logs out
}

QCoro::Task<void> SplashController::_decide()
{
    QPointer<SplashController> self(this);
    QPointer<AppServices> services = this->services();
    if (!services)
        co_return;
    setError({});
    SessionController* session = services->sessionController();
    TokenStorage* storage = services->tokenStorage();
    session->retryPendingRevokes();

    // An unreadable store counts as no session.
    std::optional<QString> token;
    try {
        token = co_await storage->getToken();
    } catch (...) {
    }
    // Either object may have been destroyed during the wait, so this is repeated before members or
    // services are used.
    if (!self || !services)
        co_return;
    if (!token || token->isEmpty()) {
        services->navigator()->replaceTop(Navigator::loginPage());
        co_return;
    }

    std::optional<QDateTime> expiry;
    try {
        expiry = co_await storage->getTokenExpiresAt();
    } catch (...) {
    }
    if (!self || !services)
        co_return;
    // An expiry that is missing or unreadable doesn't count as expired; the request below then
    // finds out, with a 401. An expiry equal to the present moment does count.
    if (expiry && *expiry <= QDateTime::currentDateTimeUtc()) {
        co_await session->signOut(SessionNotice::expired, false);
        co_return;
    }

    QCoro::Task<ApiUser> me = services->authApi()->me();
    const FailureHandler onFailure = [this](const Failure& failure) { _showMeFailure(failure); };
    const std::optional<ApiUser> user = co_await attempt(_deciding, std::move(me), onFailure);
    // No user means the request failed and onFailure has dealt with it.
    if (!user || !services)
        co_return;
    // The request can succeed for an account that is blocked, so the answer itself is examined
    // before the shell opens.
    if (const auto notice = SignInFlow::blockedNoticeFor(*user)) {
        session->signOut(*notice, true);
        co_return;
    }
    session->markActive();
    services->navigator()->replaceTop(Navigator::shellPage(), {{"user", SignInFlow::userForShell(*user)}});
}

} // namespace kalvento
