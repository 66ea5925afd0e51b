#include "MessageStore.h"

namespace kalvento::demo {

qint64 MessageStore::insert(const Message& m)
{
    const qint64 id =
        Sql(m_db,
            "INSERT INTO messages (tenant_id, user_id, originator, body, status, encoding, parts,"
            " recipients_count, cost, gateway, created_at, sent_at, delivered_at, scheduled_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {m.tenantId, m.userId > 0 ? QVariant(m.userId) : QVariant(), m.originator, m.body, m.status,
             m.encoding, m.parts, qint64(m.recipients.size()), m.cost, m.gateway, timeValue(m.createdAt),
             timeValue(m.sentAt), timeValue(m.deliveredAt), timeValue(m.scheduledAt)})
            .lastInsertId();
    int position = 0;
    for (const Recipient& r : m.recipients)
        Sql(m_db,
            "INSERT INTO message_recipients (message_id, position, msisdn, status, delivered_at, error_code,"
            " error_text) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, position++, r.msisdn, r.status, timeValue(r.deliveredAt),
             r.errorCode != 0 ? QVariant(r.errorCode) : QVariant(),
             r.errorText.isEmpty() ? QVariant() : QVariant(r.errorText)});
    return id;
}

} // namespace kalvento::demo
