#pragma once

#include "AppServices.h"
#include "AuthApi.h"
#include "RetryCountdown.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kalvento {

class ApiException;

// State shared by the three sign-in step screens: the running request, the error line and the
// countdown after a 429 answer.
class SignInScreenController : public QObject {
    Q_OBJECT
    Q_PROPERTY(kalvento::AppServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
public:
    explicit SignInScreenController(QObject* parent = nullptr);

    AppServices* services() const { return _services; }
    void setServices(AppServices* services);
    bool busy() const { return _busy; }
    QString error() const { return _error; }
    int secondsLeft() const { return _countdown.remaining(); }
    bool locked() const { return _busy || secondsLeft() > 0; }

signals:
    void servicesChanged();
    void busyChanged();
    void errorChanged();
    void secondsLeftChanged();

protected:
    // Runs one sign-in step and hands its result to the flow; failures go to showFailure.
    QCoro::Task<void> runStep(std::function<QCoro::Task<LoginResult>()> step);
    virtual void showFailure(const ApiException& error) = 0;

    // After the password step, a blocked account or an interrupted sign-in ends the attempt: back to
    // the login screen with the matching notice. Returns whether it did.
    bool leaveForLoginIfFinal(const ApiException& error);

    // The error line for a step's failure: the wait after a 429 (with its countdown), the screen's own
    // text for a 401, otherwise the error's message.
    void showErrorLine(const ApiException& error, const QString& unauthorizedText);

    void setBusy(bool busy);
    void setError(const QString& error);
    void startCountdown(std::optional<qint64> seconds);

private:
    QPointer<AppServices> _services;
    bool _busy = false;
    QString _error;
    RetryCountdown _countdown;
};

} // namespace kalvento
