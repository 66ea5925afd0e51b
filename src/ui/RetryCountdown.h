#pragma once

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace kalvento {

class ApiException;

// Locks a screen's submit action for the interval a rate-limited answer asked for, counting it down.
// Owned by the screen: when the screen goes, the countdown goes with it and nothing more runs.
class RetryCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(bool active READ active NOTIFY remainingChanged)
public:
    static constexpr int defaultSeconds = 30;
    static constexpr int maximumSeconds = 3600;

    explicit RetryCountdown(QObject* parent = nullptr);

    // The interval to count: the default when absent or below 1, else at most the maximum.
    static int intervalFor(std::optional<int> seconds);

    // Restarts the count; onDone runs once when it reaches 0, right after done() is emitted.
    void startRetryCountdown(std::optional<int> seconds, std::function<void()> onDone = {});
    // After a 429 answer, counts down the interval it asked for; returns whether the error was one.
    bool startIfRateLimited(const ApiException& error, std::function<void()> onDone = {});
    // The same for QML, where an absent interval is undefined or null; QML reacts to done().
    Q_INVOKABLE void start(const QVariant& seconds = QVariant());
    // Stops counting without running onDone.
    Q_INVOKABLE void cancel();

    int remaining() const { return _remaining; }
    bool active() const { return _remaining > 0; }

    // Tests shorten the second.
    void setTickInterval(std::chrono::milliseconds interval) { _timer.setInterval(interval); }

signals:
    void remainingChanged();
    void done();

private:
    void _tick();
    void _setRemaining(int seconds);

    QTimer _timer;
    int _remaining = 0;
    std::function<void()> _onDone;
};

} // namespace kalvento
