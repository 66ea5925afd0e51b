/*
 * Ends sessions and sees to it that their tokens get revoked. Log-out, an expired session and a
 * blocked account all meet in signOut(), which empties the store, starts the revocation and shows
 * the login page without waiting for the service. A revocation that fails for a passing reason is
 * stored, and retryPendingRevokes() works through those later.
 */
#include "SessionController.h"

#include "ApiException.h"
#include "Navigator.h"
#include "SnackBarHost.h"
#include "TokenStorage.h"

namespace kalvento {

SessionController::SessionController(Navigator* navigator, SnackBarHost* snackBars, TokenStorage* storage,
                                     LogoutFunction logout, QObject* parent)
    : QObject(parent), _navigator(navigator), _snackBars(snackBars), _storage(storage),
      _logout(std::move(logout))
{}

QCoro::Task<void> SessionController::signOut(std::optional<SessionNotice> notice, bool revoke)
{
    // Before the first wait, so reports of requests still in flight are ignored.
    _active = false;
    // The token is read before clearAll() wipes the store, as the revocation needs it. A failure
    // in either step is swallowed, so the login page still appears.
    std::optional<QString> token;
    try {
        token = co_await _storage->getToken();
    } catch (...) {
    }
    try {
        co_await _storage->clearAll();
    } catch (...) {
    }
    // Not awaited: the task starts at once and runs on by itself, so a slow service does not hold
    // up the login page.
    if (revoke && token && !token->isEmpty())
        revokeInBackground(*token);
    _showLogin(notice);
}

void SessionController::_showLogin(std::optional<SessionNotice> notice)
{
    // Comes before the navigator check, so listeners drop their data even when there is no page to
    // switch.
    emit sessionEnded();
    if (!_navigator)
        return;
    if (_snackBars)
        _snackBars->clearAll();
    _navigator->replaceAll(Navigator::loginPage(), {{"notice", sessionNoticeName(notice)}});
    // Screens that were closing during the switch may still raise snack bars.
    _navigator->afterPageShown([snackBars = _snackBars] {
        if (snackBars)
            snackBars->clearAll();
    });
}

QCoro::Task<void> SessionController::handleUnauthorized()
{
    // When several requests are refused together, the first one clears the flag in signOut()
    // before any wait, and the others stop here.
    if (!_active)
        co_return;
    co_await signOut(SessionNotice::expired, false);
}

QCoro::Task<void> SessionController::handleAccountBlocked(QString code)
{
    if (!_active)
        co_return;
    const auto notice =
        code == QLatin1String("pending_approval") ? SessionNotice::pendingApproval : SessionNotice::suspended;
    co_await signOut(notice, true);
}

// A 404 is final, whereas 408, 429, a 500 or an exception of another type leaves the token worth
// another try.
bool SessionController::isFinalRevocationFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return error.status >= 400 && error.status <= 499 && error.status != 408 && error.status != 429;
    } catch (...) {
        return false;
    }
}

QCoro::Task<void> SessionController::revokeInBackground(QString token)
{
    if (token.isEmpty())
        co_return;
    // C++ allows no co_await inside a catch block, so the failure is carried out of it before the
    // token is stored.
    std::exception_ptr failure;
    try {
        co_await _logout(token);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isFinalRevocationFailure(failure))
        co_return;
    try {
        co_await _storage->addPendingRevoke(token);
    } catch (...) {
    }
}

QCoro::Task<void> SessionController::retryPendingRevokes()
{
    if (_retrying)
        co_return;
    // Set before the first wait, so a second call cannot send the same tokens again; each way out
    // below must reset it.
    _retrying = true;
    QStringList queue;
    try {
        queue = co_await _storage->getPendingRevokes();
    } catch (...) {
        _retrying = false;
        co_return;
    }
    for (const QString& token : queue) {
        bool done = false;
        try {
            co_await _logout(token);
            done = true;
        } catch (...) {
            done = isFinalRevocationFailure(std::current_exception());
        }
        // The token stays in the store for a later pass, and the loop goes on with the next one.
        if (!done)
            continue;
        try {
            co_await _storage->removePendingRevoke(token);
        } catch (...) {
        }
    }
    _retrying = false;
}

void SessionController::logOut()
{
    signOut(std::nullopt, true);
}

} // namespace kalvento
