#pragma once

#include "store/DemoStore.h"

#include <QDateTime>

namespace kalvento::demo {

// What the gateway does as time passes: scheduled sends fire at their time (the held credit is spent),
// and each message's recipients move from queued to sent, then to delivered, failed or expired, a
// few seconds apart; failed parts are refunded. The outcome of a recipient is fixed by its number, so
// a run repeated after a rollback ends the same way, and a demo can choose it: a number ending in 99
// expires, one ending in 0 fails (ending in 00: unknown number; else unreachable), every other one is
// delivered.
class Delivery {
public:
    // Seconds from queued to sent, and from sent to the final state.
    static constexpr int queuedSeconds = 1;
    static constexpr int sentSeconds = 2;

    explicit Delivery(DemoStore& store) : m_store(store) {}

    // At most `limit` of the messages that are due at `now`, oldest first; true when more may be due.
    // Harmless to run again.
    bool run(const QDateTime& now, int limit);

    // The final state of a recipient: "delivered", "failed" or "expired".
    static QString outcome(const QString& msisdn);

private:
    void fire(qint64 id, const QDateTime& now);
    void advance(qint64 id, const QDateTime& now);

    DemoStore& m_store;
};

} // namespace kalvento::demo
