#pragma once

#include <QJsonObject>
#include <QString>

namespace kalvento::demo {

// Failures the service can put on purpose into its answers, for tests and demonstrations.
struct FaultSwitches {
    int latencyMs = 0;     // added before every answer
    double failRate = 0.0; // share of answers replaced by failStatus, 0 to 1
    int failStatus = 500;  // 500 or 503
    bool force429 = false; // every answer is 429
    int retryAfterSeconds = 30;
    bool dropConnection = false; // the connection closes half-way through every answer

    QJsonObject toJson() const;
    // Applies the members present in `json`; false with `error` set when one is out of range.
    bool apply(const QJsonObject& json, QString* error);
};

} // namespace kalvento::demo
