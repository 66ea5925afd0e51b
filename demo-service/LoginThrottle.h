#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kalvento::demo {

// Counts failed sign-in attempts per e-mail; too many within the window lock the address out.
class LoginThrottle {
public:
    LoginThrottle(int maxFailures, int windowSeconds);

    // Seconds until the next attempt is allowed, or nothing when it is allowed now.
    std::optional<int> lockedFor(const QString& email, qint64 nowMs);
    void recordFailure(const QString& email, qint64 nowMs);
    void reset(const QString& email);

private:
    void prune(QList<qint64>& times, qint64 nowMs) const;

    int m_maxFailures;
    qint64 m_windowMs;
    QHash<QString, QList<qint64>> m_failures;
};

} // namespace kalvento::demo
