/*
 * Carries a sign-in from the service's answer to the shell page. A step that is still open only
 * swaps the top page and hands its token on; a finished one stores the session, loads the user,
 * checks the tenant and only then marks the session active. If storing or loading fails, the new
 * token is given up and the caller gets an exception.
 */
#include "SignInFlow.h"

#include "ApiException.h"
#include "ApiMessages.h"
#include "Navigator.h"
#include "SessionController.h"
#include "TokenStorage.h"

namespace kalvento {

SignInFlow::SignInFlow(Navigator* navigator, TokenStorage* storage, AuthApi* authApi,
                       std::function<SessionController*()> sessionController, QObject* parent)
    : QObject(parent), _navigator(navigator), _storage(storage), _authApi(authApi),
      _sessionController(std::move(sessionController))
{}

std::optional<SessionNotice> SignInFlow::blockedNoticeFor(const ApiUser& user)
{
    // A super administrator is let in whatever the tenant's state, and a user without a tenant has
    // nothing to be blocked by.
    if (user.isSuperAdmin || !user.tenant)
        return std::nullopt;
    if (user.tenant->isPendingApproval())
        return SessionNotice::pendingApproval;
    if (user.tenant->isSuspendedOrClosed())
        return SessionNotice::suspended;
    return std::nullopt;
}

QVariantMap SignInFlow::userForShell(const ApiUser& user)
{
    return {{"id", user.id},
            {"name", user.name},
            {"email", user.email},
            {"role", user.role},
            {"isSuperAdmin", user.isSuperAdmin},
            {"twoFactorSetupRequired", user.twoFactorSetupRequired},
            {"tenantName", user.tenant ? user.tenant->name.value_or(QString()) : QString()}};
}

SessionNotice SignInFlow::noticeForBlockedCode(const QString& code)
{
    return code == QLatin1String("pending_approval") ? SessionNotice::pendingApproval
                                                     : SessionNotice::suspended;
}

// Only changes the page; the stored session and the controller's active flag stay as they are.
void SignInFlow::backToLogin(std::optional<SessionNotice> notice)
{
    if (_navigator)
        _navigator->replaceAll(Navigator::loginPage(), {{"notice", sessionNoticeName(notice)}});
}

QCoro::Task<void> SignInFlow::continueSignIn(LoginResult result)
{
    if (result.step == LoginStep::kvkkRequired) {
        if (_navigator)
            _navigator->replaceTop(Navigator::kvkkConsentPage(), {{"consentToken", result.consentToken}});
        co_return;
    }
    if (result.step == LoginStep::twoFactorRequired) {
        if (_navigator)
            _navigator->replaceTop(Navigator::twoFactorPage(), {{"challengeToken", result.challengeToken}});
        co_return;
    }

    // Kept as text because _abandon() has to be awaited, which a catch block does not allow.
    std::optional<QString> storeFailure;
    try {
        co_await _storage->setSession(result.token, result.expiresAt);
    } catch (const std::exception& failure) {
        storeFailure = QString::fromUtf8(failure.what());
    } catch (...) {
        storeFailure = QStringLiteral("unknown store failure");
    }
    if (storeFailure) {
        // The service has already issued this token, so it is revoked instead of being left valid
        // with nobody using it.
        co_await _abandon(result.token);
        throw SignInInterruptedException::storage(*storeFailure);
    }

    std::optional<ApiUser> user;
    std::exception_ptr failure;
    try {
        user = co_await _authApi->me();
        if (const auto notice = blockedNoticeFor(*user)) {
            // A blocked tenant is reported as if the service had answered 403, so it takes the
            // same path as a real refusal: abandon, then rethrow.
            ApiException::Fields blocked;
            blocked.status = 403;
            blocked.detail = sessionNoticeText(ApiMessages::catalogue(), *notice);
            blocked.code = *notice == SessionNotice::pendingApproval ? QStringLiteral("pending_approval")
                                                                     : QStringLiteral("account_suspended");
            throw ApiException(std::move(blocked));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await _abandon(result.token);
        // Rethrown to sort it by type. A blocked account passes unchanged, so the caller can still
        // read its code; other API errors are wrapped as an interrupted sign-in, and other
        // standard exceptions first become an unexpected response.
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            if (error.isAccountBlocked())
                throw;
            throw SignInInterruptedException(error);
        } catch (const std::exception& other) {
            throw SignInInterruptedException(
                ApiException::unexpectedResponse(QString::fromUtf8(other.what())));
        }
    }

    // Comes last on purpose: until the session is active, handleUnauthorized() and
    // handleAccountBlocked() do nothing, so an error while loading the user is dealt with by this
    // flow alone.
    if (SessionController* session = _sessionController())
        session->markActive();
    if (_navigator)
        _navigator->replaceAll(Navigator::shellPage(), {{"user", userForShell(*user)}});
}

// Undoes a half-finished sign-in. A failing store does not stop the revocation, which is started
// but not awaited, so the caller's exception is not delayed by the service. Without a session
// controller the token is only forgotten locally.
QCoro::Task<void> SignInFlow::_abandon(QString token)
{
    try {
        co_await _storage->clearAll();
    } catch (...) {
    }
    if (SessionController* session = _sessionController())
        session->revokeInBackground(token);
}

} // namespace kalvento
