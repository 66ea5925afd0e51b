/*
 * Counts whole seconds down on a repeating timer and reports the end by signal and callback. Every
 * start passes through intervalFor, so the count begins between 1 and 3600.
 */
#include "RetryCountdown.h"

#include "ApiException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalvento {

RetryCountdown::RetryCountdown(QObject* parent) : QObject(parent)
{
    _timer.setInterval(std::chrono::seconds(1));
    connect(&_timer, &QTimer::timeout, this, &RetryCountdown::_tick);
}

int RetryCountdown::intervalFor(std::optional<int> seconds)
{
    // Absent, 0 or negative gives 30; 45 stays 45; 7200 becomes 3600.
    if (!seconds || *seconds < 1)
        return defaultSeconds;
    return std::min(*seconds, maximumSeconds);
}

void RetryCountdown::startRetryCountdown(std::optional<int> seconds, std::function<void()> onDone)
{
    _timer.stop();
    // Replaces the callback of a count still running, which then never runs.
    _onDone = std::move(onDone);
    _setRemaining(intervalFor(seconds));
    _timer.start();
}

bool RetryCountdown::startIfRateLimited(const ApiException& error, std::function<void()> onDone)
{
    if (error.status != 429)
        return false;
    std::optional<int> interval;
    // Clamped as 64-bit before narrowing, so a huge value cannot wrap around; -1 keeps negatives
    // below 1, where the default applies.
    if (error.retryAfterSeconds)
        interval = int(std::clamp<qint64>(*error.retryAfterSeconds, -1, maximumSeconds));
    startRetryCountdown(interval, std::move(onDone));
    return true;
}

void RetryCountdown::start(const QVariant& seconds)
{
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    std::optional<int> interval;
    // NaN would pass through clamp and has no int value, so it counts as absent. A fraction is
    // cut: 0.5 becomes 0 and then 30.
    if (seconds.isValid() && !seconds.isNull() && ok && !std::isnan(value))
        interval = int(std::clamp(value, double(std::numeric_limits<int>::min()), double(maximumSeconds)));
    startRetryCountdown(interval);
}

void RetryCountdown::cancel()
{
    _timer.stop();
    _onDone = {};
    _setRemaining(0);
}

void RetryCountdown::_tick()
{
    _setRemaining(std::max(_remaining - 1, 0));
    if (_remaining > 0)
        return;
    _timer.stop();
    // Emptied before anything is notified, so a callback that starts a new count does not have its
    // own callback wiped.
    auto onDone = std::exchange(_onDone, {});
    emit done();
    if (onDone)
        onDone();
}

void RetryCountdown::_setRemaining(int seconds)
{
    if (_remaining == seconds)
        return;
    _remaining = seconds;
    emit remainingChanged();
}

} // namespace kalvento
