/*
 * Keeps the times of recent failures per key, oldest first, and drops outdated ones before
 * counting or adding. Callers pass the time in, and it must not run backwards, because prune stops
 * at the first entry still inside the window.
 */
#include "LoginThrottle.h"

namespace kalvento::demo {

// A minimum of 1 failure keeps the index used in lockedFor inside the list.
LoginThrottle::LoginThrottle(int maxFailures, int windowSeconds)
    : m_maxFailures(qMax(1, maxFailures)), m_windowMs(qint64(qMax(1, windowSeconds)) * 1000)
{}

std::optional<int> LoginThrottle::lockedFor(const QString& key, qint64 nowMs)
{
    auto it = m_failures.find(key);
    if (it == m_failures.end())
        return std::nullopt;
    prune(*it, nowMs);
    if (it->size() < m_maxFailures)
        return std::nullopt;
    // Free again when the oldest failure that still counts leaves the window.
    const qint64 freeAt = it->at(it->size() - m_maxFailures) + m_windowMs;
    // With a limit of 5 in 60 s, failures at 0, 10, 20, 30 and 40 s give 60 - 45 = 15 s when asked
    // at 45 s. Part seconds round up.
    return int(qMax<qint64>(1, (freeAt - nowMs + 999) / 1000));
}

void LoginThrottle::recordFailure(const QString& key, qint64 nowMs)
{
    QList<qint64>& times = m_failures[key];
    prune(times, nowMs);
    times.append(nowMs);
}

void LoginThrottle::reset(const QString& key)
{
    m_failures.remove(key);
}

void LoginThrottle::prune(QList<qint64>& times, qint64 nowMs) const
{
    while (!times.isEmpty() && nowMs - times.first() >= m_windowMs)
        times.removeFirst();
}

} // namespace kalvento::demo
