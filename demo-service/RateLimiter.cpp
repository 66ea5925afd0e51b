#include "RateLimiter.h"

#include <QtGlobal>

namespace kalvento::demo {

RateLimiter::RateLimiter(int limit, int windowSeconds)
    : m_limit(qMax(1, limit)), m_windowMs(qint64(qMax(1, windowSeconds)) * 1000)
{}

RateLimiter::Decision RateLimiter::hit(const QByteArray& key, qint64 nowMs)
{
    if (m_windows.size() > 10000)
        dropStale(nowMs);
    Window& w = m_windows[key];
    if (w.count == 0 || nowMs - w.startMs >= m_windowMs) {
        w.startMs = nowMs;
        w.count = 0;
    }
    Decision d;
    d.limit = m_limit;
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

void RateLimiter::dropStale(qint64 nowMs)
{
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (nowMs - it->startMs >= m_windowMs)
            it = m_windows.erase(it);
        else
            ++it;
    }
}

} // namespace kalvento::demo
