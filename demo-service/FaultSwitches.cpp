#include "FaultSwitches.h"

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
    if (json.value("reset").toBool())
        next = FaultSwitches{};
    auto number = [&json](const char* key, double fallback) {
        return json.value(QLatin1String(key)).toDouble(fallback);
    };
    next.latencyMs = int(number("latency_ms", next.latencyMs));
    next.failRate = number("fail_rate", next.failRate);
    next.failStatus = int(number("fail_status", next.failStatus));
    next.retryAfterSeconds = int(number("retry_after", next.retryAfterSeconds));
    next.force429 = json.value("force_429").toBool(next.force429);
    next.dropConnection = json.value("drop_connection").toBool(next.dropConnection);

    if (next.latencyMs < 0 || next.latencyMs > 600000)
        *error = QStringLiteral("latency_ms must be 0 to 600000");
    else if (next.failRate < 0.0 || next.failRate > 1.0)
        *error = QStringLiteral("fail_rate must be 0 to 1");
    else if (next.failStatus != 500 && next.failStatus != 503)
        *error = QStringLiteral("fail_status must be 500 or 503");
    else if (next.retryAfterSeconds < 0 || next.retryAfterSeconds > 3600)
        *error = QStringLiteral("retry_after must be 0 to 3600");
    else {
        *this = next;
        return true;
    }
    return false;
}

} // namespace kalvento::demo
