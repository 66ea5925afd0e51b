#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kalvento::demo {

// Counts failed attempts per key (an e-mail key, a user); too many within the window lock it out.
// Keys are taken as given: callers normalise them.
class LoginThrottle {
public:
    LoginThrottle(int maxFailures, int windowSeconds);

    // Seconds until the next attempt is allowed, or nothing when it is allowed now.
    std::optional<int> lockedFor(const QString& key, qint64 nowMs);
    void recordFailure(const QString& key, qint64 nowMs);
    void reset(const QString& key);

private:
    void prune(QList<qint64>& times, qint64 nowMs) const;

    int m_maxFailures;
    qint64 m_windowMs;
    QHash<QString, QList<qint64>> m_failures;
};

} // namespace kalvento::demo
