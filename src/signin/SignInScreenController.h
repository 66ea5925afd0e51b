#pragma once

#include "AuthApi.h"
#include "RetryCountdown.h"
#include "ScreenController.h"

#include <functional>

namespace kalvento {

// State shared by the three sign-in step screens: the running request, the error line and the
// countdown after a 429 answer.
class SignInScreenController : public kalvento::ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The error line as {key, args, text}; empty when there is none.
    Q_PROPERTY(QVariantMap error READ errorMap NOTIFY errorChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
public:
    explicit SignInScreenController(QObject* parent = nullptr);

    bool busy() const { return _busy; }
    // The error line in the current language.
    QString error() const { return _error.resolved(); }
    QVariantMap errorMap() const { return _error.toMap(); }
    int secondsLeft() const { return _countdown.remaining(); }
    bool locked() const { return _busy || secondsLeft() > 0; }

signals:
    void errorChanged();
    void secondsLeftChanged();

protected:
    // Runs one sign-in step and hands its result to the flow; every failure goes to showFailure.
    QCoro::Task<void> runStep(std::function<QCoro::Task<LoginResult>()> step);
    virtual void showFailure(const Failure& failure) = 0;

    // After the password step, a blocked account or an interrupted sign-in ends the attempt: back to
    // the login screen with the matching notice. Returns whether it did.
    bool leaveForLoginIfFinal(const Failure& failure);

    // The error line for a step's failure: the wait after a 429 (with its countdown), the screen's own
    // text for a 401, otherwise the error's message.
    void showErrorLine(const Failure& failure, const QString& unauthorizedKey);

    void setError(const UiText& error);

private:
    Busy _busy;
    UiText _error;
    RetryCountdown _countdown;
};

} // namespace kalvento
