#include "SplashController.h"

#include "ApiException.h"
#include "SessionController.h"
#include "SignInFlow.h"
#include "TokenStorage.h"

namespace kalvento {

void SplashController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    emit servicesChanged();
}

void SplashController::setError(const QString& error)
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
    if (_services)
        _services->sessionController()->signOut(std::nullopt, true);
}

QCoro::Task<void> SplashController::_decide()
{
    QPointer<SplashController> self(this);
    QPointer<AppServices> services = _services;
    if (!services)
        co_return;
    setError(QString());
    SessionController* session = services->sessionController();
    TokenStorage* storage = services->tokenStorage();
    session->retryPendingRevokes();

    std::optional<QString> token;
    try {
        token = co_await storage->getToken();
    } catch (...) {
    }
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
    if (expiry && *expiry <= QDateTime::currentDateTimeUtc()) {
        co_await session->signOut(SessionNotice::expired, false);
        co_return;
    }

    std::optional<ApiUser> user;
    std::exception_ptr failure;
    try {
        user = co_await services->authApi()->me();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !services)
        co_return;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            if (error.status == 401) {
                session->signOut(SessionNotice::expired, false);
            } else if (error.isAccountBlocked()) {
                session->signOut(SignInFlow::noticeForBlockedCode(error.code.value_or(QString())), true);
            } else {
                setError(error.message());
            }
        } catch (...) {
            setError(qtTrId("apiErrorUnexpected"));
        }
        co_return;
    }
    if (const auto notice = SignInFlow::blockedNoticeFor(*user)) {
        session->signOut(*notice, true);
        co_return;
    }
    session->markActive();
    services->navigator()->replaceTop(Navigator::shellPage(), {{"user", SignInFlow::userForShell(*user)}});
}

} // namespace kalvento
