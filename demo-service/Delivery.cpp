/*
 * Moves messages through their delivery states, one step at a time. A scheduled message is fired
 * by settling its held credit and giving it a due time one second ahead; a due message is advanced
 * first to sent and, two seconds later, to its final state. The class keeps nothing between calls
 * but the store reference, so each step loads the message again by its id.
 */
#include "Delivery.h"

namespace kalvento::demo {

namespace {
constexpr int unreachableCode = 34;
constexpr int unknownNumberCode = 27;
} // namespace

QString Delivery::outcome(const QString& msisdn)
{
    if (msisdn.endsWith(QLatin1String("99")))
        return QStringLiteral("expired");
    if (msisdn.endsWith('0'))
        return QStringLiteral("failed");
    return QStringLiteral("delivered");
}

bool Delivery::run(const QDateTime& now, int limit)
{
    const QList<qint64> fired = m_store.messages().dueScheduled(now, limit);
    for (qint64 id : fired)
        fire(id, now);
    // Fired and advanced messages share the limit: with 10 allowed and 3 fired, at most 7 are
    // advanced. A full batch returns true because more may be waiting.
    const qsizetype left = limit - fired.size();
    if (left <= 0)
        return true;
    // A send fired just now is due for delivery later, not in this run.
    const QList<qint64> due = m_store.messages().deliveryDue(now, int(left));
    for (qint64 id : due)
        advance(id, now);
    return due.size() == left;
}

void Delivery::fire(qint64 id, const QDateTime& now)
{
    const std::optional<Message> message = m_store.messages().findById(id);
    if (!message)
        return;
    const qint64 tenantId = message->tenantId;
    // The credit held since the message was scheduled is now spent.
    const QString note = QStringLiteral("SMS #%1").arg(id);
    // The hold is undone before the same cost is booked as a send, so the credit does not count
    // both as held and as spent.
    m_store.ledger().release(tenantId, message->cost, note, now);
    m_store.ledger().deduct(tenantId, message->cost, QStringLiteral("send"), note, now);
    m_store.messages().release(id, now.addSecs(queuedSeconds));
}

void Delivery::advance(qint64 id, const QDateTime& now)
{
    std::optional<Message> message = m_store.messages().findById(id);
    if (!message)
        return;
    Message& m = *message;
    if (m.status == QLatin1String("queued") || m.status == QLatin1String("sending")) {
        for (Recipient& r : m.recipients)
            if (r.status == QLatin1String("queued"))
                r.status = QStringLiteral("sent");
        m.status = QStringLiteral("sent");
        m.sentAt = now;
        m.deliveryDueAt = now.addSecs(sentSeconds);
        m_store.messages().saveDelivery(m);
        return;
    }
    int delivered = 0, failed = 0;
    for (Recipient& r : m.recipients) {
        // Recipients that already have a final state keep it but still enter the counts below.
        if (r.status == QLatin1String("sent") || r.status == QLatin1String("queued")) {
            r.status = outcome(r.msisdn);
            if (r.status == QLatin1String("delivered")) {
                r.deliveredAt = now;
            } else if (r.status == QLatin1String("failed")) {
                const bool unreachable = !r.msisdn.endsWith(QLatin1String("00"));
                r.errorCode = unreachable ? unreachableCode : unknownNumberCode;
                r.errorText = unreachable ? QStringLiteral("Abone ulaşılamıyor")
                                          : QStringLiteral("Numara kullanımda değil");
            }
        }
        delivered += r.status == QLatin1String("delivered");
        failed += r.status == QLatin1String("failed");
    }
    const qsizetype total = m.recipients.size();
    // Of three recipients, two delivered and one failed leave the message sent; one failed and two
    // expired make it failed. It becomes expired only when none was delivered or failed.
    m.status = delivered == total ? QStringLiteral("delivered")
               : delivered > 0    ? QStringLiteral("sent")
               : failed > 0       ? QStringLiteral("failed")
                                  : QStringLiteral("expired");
    m.deliveredAt = delivered > 0 ? now : QDateTime();
    m.deliveryDueAt = {};
    m_store.messages().saveDelivery(m);
    // Parts that never reached a handset are given back.
    if (failed > 0)
        m_store.ledger().credit(m.tenantId, qint64(failed) * m.parts, QStringLiteral("refund"),
                                QStringLiteral("SMS #%1").arg(m.id), now);
}

} // namespace kalvento::demo
