#pragma once

#include <QByteArray>
#include <QHash>

namespace kalvento::demo {

// Fixed-window request counter per key (a token, or the peer for unsigned requests).
class RateLimiter {
public:
    RateLimiter(int limit, int windowSeconds);

    struct Decision {
        bool allowed = true;
        int limit = 0;
        int remaining = 0;
        int resetSeconds = 0; // until the window starts anew
    };

    Decision hit(const QByteArray& key, qint64 nowMs);

private:
    struct Window {
        qint64 startMs = 0;
        int count = 0;
    };
    void dropStale(qint64 nowMs);

    int m_limit;
    qint64 m_windowMs;
    QHash<QByteArray, Window> m_windows;
};

} // namespace kalvento::demo
