#pragma once

#include <QDateTime>

namespace kalvento::demo {

// The service's one source of time: token and step expiry, rate-limit windows, sign-in lockouts and
// everything else that happens later (DueWork) reads it. It runs with the system clock; tests and the
// /__demo/clock call move it forward, so time-driven behaviour needs no waiting.
class Clock {
public:
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC); }
    qint64 nowMs() const { return QDateTime::currentMSecsSinceEpoch() + m_offsetMs; }

    // Time only moves forward; a negative step is ignored.
    void advance(qint64 ms) { m_offsetMs += qMax<qint64>(0, ms); }
    qint64 offsetMs() const { return m_offsetMs; }

private:
    qint64 m_offsetMs = 0;
};

} // namespace kalvento::demo
