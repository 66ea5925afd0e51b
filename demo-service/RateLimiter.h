#pragma once

#include <QByteArray>
#include <QHash>

#include <set>
#include <utility>

namespace kalvento::demo {

// Fixed-window request counter per key (a user, or the peer for requests without a valid token).
// The table is bounded: past `maxKeys` the window that started first makes room.
class RateLimiter {
public:
    RateLimiter(int limit, int windowSeconds, int maxKeys = 10000);

    struct Decision {
        bool allowed = true;
        int limit = 0;
        int remaining = 0;
        int resetSeconds = 0; // until the window starts anew
    };

    Decision hit(const QByteArray& key, qint64 nowMs);
    qsizetype keyCount() const { return m_windows.size(); }

private:
    struct Window {
        qint64 startMs = 0;
        int count = 0;
    };
    void makeRoom();

    int m_limit;
    qint64 m_windowMs;
    int m_maxKeys;
    QHash<QByteArray, Window> m_windows;
    std::set<std::pair<qint64, QByteArray>> m_byStart; // every window, oldest first
};

} // namespace kalvento::demo
