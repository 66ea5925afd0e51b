/*
 * Runs a sign-in step for the screens derived from it and holds what they share. runStep() clears
 * the old error, awaits the step and lets the flow continue with the result; a failure goes to the
 * derived showFailure(), which can use leaveForLoginIfFinal() and showErrorLine() to handle it.
 */
#include "SignInScreenController.h"

#include "ApiException.h"
#include "SignInFlow.h"

namespace kalvento {

namespace {
// The step, then the next page for its answer; nothing more once the page that asked has gone.
QCoro::Task<void> stepThenContinue(std::function<QCoro::Task<LoginResult>()> step, QPointer<QObject> page,
                                   QPointer<SignInFlow> flow)
{
    // The step is this coroutine's own parameter, so the lambda and its captures live until the
    // awaited request is done.
    LoginResult result = co_await step();
    if (!page || !flow)
        co_return;
    co_await flow->continueSignIn(std::move(result));
}
} // namespace

SignInScreenController::SignInScreenController(QObject* parent) : ScreenController(nullptr, parent)
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this,
            &SignInScreenController::secondsLeftChanged);
}

void SignInScreenController::setError(const UiText& error)
{
    if (_error == error)
        return;
    _error = error;
    emit errorChanged();
}

bool SignInScreenController::leaveForLoginIfFinal(const Failure& failure)
{
    // Only a failure that carries an API error can end the attempt; for others the screen stays.
    if (!services() || !failure.api)
        return false;
    if (failure.api->isAccountBlocked()) {
        services()->signInFlow()->backToLogin(
            SignInFlow::noticeForBlockedCode(failure.api->code.value_or(QString())));
        return true;
    }
    if (const auto* interrupted = failure.as<SignInInterruptedException>()) {
        services()->signInFlow()->backToLogin(interrupted->storageFailure ? SessionNotice::storageFailed
                                                                          : SessionNotice::interrupted);
        return true;
    }
    return false;
}

void SignInScreenController::showErrorLine(const Failure& failure, const QString& unauthorizedKey)
{
    // The error line belongs to the 429; it goes when the wait is over.
    const auto clearError = [self = QPointer(this)] {
        if (self)
            self->setError({});
    };
    // This call also starts the countdown, so it comes first and its answer picks the text. When
    // the wait ends, clearError removes the line.
    if (failure.api && _countdown.startIfRateLimited(*failure.api, clearError))
        setError(UiText::fromKey(QStringLiteral("apiErrorTooManyRequests")));
    else if (failure.status() == 401)
        setError(UiText::fromKey(unauthorizedKey));
    else
        setError(failure.text);
}

QCoro::Task<void> SignInScreenController::runStep(std::function<QCoro::Task<LoginResult>()> step)
{
    if (!services())
        co_return;
    setError({});
    QCoro::Task<void> work = stepThenContinue(std::move(step), this, services()->signInFlow());
    // The call is virtual, so each screen treats the failure in its own way.
    const FailureHandler onFailure = [this](const Failure& failure) { showFailure(failure); };
    co_await attempt(_busy, std::move(work), onFailure);
}

} // namespace kalvento
