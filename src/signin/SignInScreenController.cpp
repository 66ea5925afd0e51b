#include "SignInScreenController.h"

#include "ApiException.h"
#include "SignInFlow.h"

#include <algorithm>

namespace kalvento {

SignInScreenController::SignInScreenController(QObject* parent) : QObject(parent)
{
    connect(&_countdown, &RetryCountdown::remainingChanged, this,
            &SignInScreenController::secondsLeftChanged);
}

void SignInScreenController::setServices(AppServices* services)
{
    if (_services == services)
        return;
    _services = services;
    emit servicesChanged();
}

void SignInScreenController::setBusy(bool busy)
{
    if (_busy == busy)
        return;
    _busy = busy;
    emit busyChanged();
}

void SignInScreenController::setError(const QString& error)
{
    if (_error == error)
        return;
    _error = error;
    emit errorChanged();
}

bool SignInScreenController::leaveForLoginIfFinal(const ApiException& error)
{
    if (!_services)
        return false;
    if (error.isAccountBlocked()) {
        _services->signInFlow()->backToLogin(
            SignInFlow::noticeForBlockedCode(error.code.value_or(QString())));
        return true;
    }
    if (const auto* interrupted = dynamic_cast<const SignInInterruptedException*>(&error)) {
        _services->signInFlow()->backToLogin(interrupted->storageFailure ? SessionNotice::storageFailed
                                                                         : SessionNotice::interrupted);
        return true;
    }
    return false;
}

void SignInScreenController::showErrorLine(const ApiException& error, const QString& unauthorizedText)
{
    if (error.status == 429) {
        setError(qtTrId("apiErrorTooManyRequests"));
        startCountdown(error.retryAfterSeconds);
    } else if (error.status == 401) {
        setError(unauthorizedText);
    } else {
        setError(error.message());
    }
}

void SignInScreenController::startCountdown(std::optional<qint64> seconds)
{
    // The error line belongs to the 429; it goes when the wait is over.
    std::optional<int> interval;
    if (seconds)
        interval = int(std::clamp<qint64>(*seconds, -1, RetryCountdown::maximumSeconds));
    _countdown.startRetryCountdown(interval, [self = QPointer(this)] {
        if (self)
            self->setError(QString());
    });
}

QCoro::Task<void> SignInScreenController::runStep(std::function<QCoro::Task<LoginResult>()> step)
{
    QPointer<SignInScreenController> self(this);
    QPointer<AppServices> services = _services;
    if (!services)
        co_return;
    setBusy(true);
    setError(QString());
    std::exception_ptr failure;
    try {
        LoginResult result = co_await step();
        if (!self || !services)
            co_return;
        co_await services->signInFlow()->continueSignIn(std::move(result));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            showFailure(error);
        } catch (const std::exception& other) {
            showFailure(ApiException::unexpectedResponse(QString::fromUtf8(other.what())));
        } catch (...) {
            showFailure(ApiException::unexpectedResponse(QStringLiteral("unknown failure")));
        }
    }
    setBusy(false);
}

} // namespace kalvento
