/*
 * Counts requests per key in fixed windows. A hit opens, restarts or continues the key's window,
 * then is allowed and counted or refused uncounted. The hash and the ordered set must change
 * together, or makeRoom would evict by stale start times.
 */
#include "RateLimiter.h"

#include <QtGlobal>

namespace kalvento::demo {

RateLimiter::RateLimiter(int limit, int windowSeconds, int maxKeys)
    : m_limit(qMax(1, limit)), m_windowMs(qint64(qMax(1, windowSeconds)) * 1000), m_maxKeys(qMax(1, maxKeys))
{}

RateLimiter::Decision RateLimiter::hit(const QByteArray& key, qint64 nowMs)
{
    auto it = m_windows.find(key);
    if (it == m_windows.end()) {
        makeRoom();
        it = m_windows.insert(key, {nowMs, 0});
        m_byStart.emplace(nowMs, key);
    } else if (nowMs - it->startMs >= m_windowMs) {
        // Erased under the old start time, before startMs changes.
        m_byStart.erase({it->startMs, key});
        it->startMs = nowMs;
        it->count = 0;
        m_byStart.emplace(nowMs, key);
    }
    Window& w = *it;
    Decision d;
    d.limit = m_limit;
    // Rounds up, so 1 ms left gives 1 second, not 0.
    d.resetSeconds = int((w.startMs + m_windowMs - nowMs + 999) / 1000);
    if (w.count >= m_limit) {
        d.allowed = false;
        d.remaining = 0;
        return d;
    }
    ++w.count;
    d.remaining = m_limit - w.count;
    return d;
}

// A window that has run out counts nothing, so the oldest goes first whether it ran out or not.
void RateLimiter::makeRoom()
{
    while (m_windows.size() >= m_maxKeys && !m_byStart.empty()) {
        m_windows.remove(m_byStart.begin()->second);
        m_byStart.erase(m_byStart.begin());
    }
}

} // namespace kalvento::demo
