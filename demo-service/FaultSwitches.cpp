/*
 * Reports the fault switches as JSON and changes them from JSON under the same member names.
 * Changes are made on a copy that is assigned at the end, so one bad member leaves all switches as
 * they were.
 */
#include "FaultSwitches.h"

#include "JsonNumbers.h"

namespace kalvento::demo {

QJsonObject FaultSwitches::toJson() const
{
    return {{"latency_ms", latencyMs},          {"fail_rate", failRate},
            {"fail_status", failStatus},        {"force_429", force429},
            {"retry_after", retryAfterSeconds}, {"drop_connection", dropConnection}};
}

bool FaultSwitches::apply(const QJsonObject& json, QString* error)
{
    FaultSwitches next = *this;
    // A reset starts from the defaults, and the other members of the same object are then applied
    // on top.
    if (json.value("reset").toBool())
        next = FaultSwitches{};
    auto whole = [&json, error](const char* key, int& value, int lowest, int highest, const char* text) {
        const QJsonValue given = json.value(QLatin1String(key));
        if (given.isUndefined() || given.isNull())
            return true;
        // A fraction such as 12.5 is refused here, not rounded.
        const auto n = wholeNumberIn(given, lowest, highest);
        if (!n) {
            *error = QString::fromLatin1(text);
            return false;
        }
        value = int(*n);
        return true;
    };
    if (!whole("latency_ms", next.latencyMs, 0, 600000, "latency_ms must be 0 to 600000"))
        return false;
    next.failRate = json.value("fail_rate").toDouble(next.failRate);
    // Written as a negated range so that NaN fails too. A value that isn't a number has already
    // fallen back to the current rate.
    if (!(next.failRate >= 0.0 && next.failRate <= 1.0)) {
        *error = QStringLiteral("fail_rate must be 0 to 1");
        return false;
    }
    // The range alone lets 501 and 502 through, so the second test turns them away.
    if (!whole("fail_status", next.failStatus, 500, 503, "fail_status must be 500 or 503") ||
        (next.failStatus != 500 && next.failStatus != 503)) {
        *error = QStringLiteral("fail_status must be 500 or 503");
        return false;
    }
    if (!whole("retry_after", next.retryAfterSeconds, 0, 3600, "retry_after must be 0 to 3600"))
        return false;
    next.force429 = json.value("force_429").toBool(next.force429);
    next.dropConnection = json.value("drop_connection").toBool(next.dropConnection);
    *this = next;
    return true;
}

} // namespace kalvento::demo
