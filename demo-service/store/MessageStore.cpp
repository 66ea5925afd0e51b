/*
 * Stores messages with their recipients and reads them back as history pages, schedule pages or
 * single messages. Reads of whole messages share one column list and go through `readMessages`,
 * which fetches recipients after the message rows. A scheduled message is found by `dueScheduled`,
 * moved on by `release`, then picked up by `deliveryDue` and written back by `saveDelivery`.
 * Status, `scheduled_at` and `delivery_due_at` together decide which of these queries see a
 * message. Writes that span several statements rely on a transaction opened by the caller.
 */
#include "MessageStore.h"

#include <limits>

namespace kalvento::demo {

namespace {
// The columns every read of a message takes, in this order.
#define MESSAGE_COLUMNS                                                                                      \
    "SELECT id, tenant_id, user_id, originator, body, status, encoding, parts, recipients_count, cost,"      \
    " gateway, created_at, sent_at, delivered_at, scheduled_at, delivery_due_at FROM messages"

// The id a page continues from, or null for the first page.
QVariant cursorValue(qint64 beforeId)
{
    // The largest qint64 marks the first page. As null it makes the `? IS NULL` test true, which
    // switches the cursor condition off.
    return beforeId == std::numeric_limits<qint64>::max() ? QVariant() : QVariant(beforeId);
}
} // namespace

// The message row goes first because the recipient rows need its id. The stored count comes from
// the size of `m.recipients`, not from `m.recipientsCount`. A user id of 0 or less is stored as
// null and reads back as 0.
qint64 MessageStore::insert(const Message& m)
{
    const qint64 id =
        Sql(m_db,
            "INSERT INTO messages (tenant_id, user_id, originator, body, status, encoding, parts,"
            " recipients_count, cost, gateway, created_at, sent_at, delivered_at, scheduled_at, "
            "delivery_due_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {m.tenantId, m.userId > 0 ? QVariant(m.userId) : QVariant(), m.originator, m.body, m.status,
             m.encoding, m.parts, qint64(m.recipients.size()), m.cost, m.gateway, timeValue(m.createdAt),
             timeValue(m.sentAt), timeValue(m.deliveredAt), timeValue(m.scheduledAt),
             timeValue(m.deliveryDueAt)})
            .lastInsertId();
    // Positions count from 0 in list order. They fix the order in which recipients are read back,
    // and `saveDelivery` finds the rows by them. An error code of 0 and an empty error text are
    // stored as null.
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

QList<Recipient> MessageStore::recipients(qint64 messageId, int limit)
{
    Sql rows(m_db,
             "SELECT msisdn, status, delivered_at, error_code, error_text FROM message_recipients"
             " WHERE message_id = ? ORDER BY position LIMIT ?",
             {messageId, limit});
    QList<Recipient> list;
    while (rows.next())
        list.append({rows.text(0), rows.text(1), rows.time(2), int(rows.integer(3)), rows.text(4)});
    return list;
}

// The column numbers follow the order in MESSAGE_COLUMNS, so the two must change together. With a
// `sampleSize` of 0 the recipients stay empty, while `recipientsCount` still holds the stored
// total.
QList<Message> MessageStore::readMessages(Sql& rows, int sampleSize)
{
    QList<Message> messages;
    while (rows.next()) {
        Message m;
        m.id = rows.integer(0);
        m.tenantId = rows.integer(1);
        m.userId = rows.integer(2);
        m.originator = rows.text(3);
        m.body = rows.text(4);
        m.status = rows.text(5);
        m.encoding = rows.text(6);
        m.parts = int(rows.integer(7));
        m.recipientsCount = rows.integer(8);
        m.cost = rows.integer(9);
        m.gateway = rows.text(10);
        m.createdAt = rows.time(11);
        m.sentAt = rows.time(12);
        m.deliveredAt = rows.time(13);
        m.scheduledAt = rows.time(14);
        m.deliveryDueAt = rows.time(15);
        messages.append(m);
    }
    // After the statement above has been read to its end: the recipients use statements of their own.
    if (sampleSize > 0)
        for (Message& m : messages)
            m.recipients = recipients(m.id, sampleSize);
    return messages;
}

QList<Message> MessageStore::page(qint64 tenantId, const QString& status, qint64 beforeId, int limit,
                                  int sampleSize)
{
    // Newest first by the time of sending, not by id: fired scheduled sends were stored long before
    // they went. A page continues below its last row's (time, id).
    const QVariant after = cursorValue(beforeId);
    // The id breaks ties between equal times, so a page boundary neither repeats nor skips such
    // rows. With (time, id) rows (20, 3), (10, 7) and (10, 5), a page that ends at id 7 is
    // followed by id 5. `after` is bound twice, once for the null test and once for the lookup. If
    // the cursor's message no longer exists, the comparison yields null and the page is empty.
    Sql rows =
        status.isEmpty()
            ? Sql(m_db,
                  MESSAGE_COLUMNS " WHERE tenant_id = ? AND status <> 'scheduled' AND (? IS NULL OR"
                                  " (created_at, id) < (SELECT created_at, id FROM messages WHERE id = ?))"
                                  " ORDER BY created_at DESC, id DESC LIMIT ?",
                  {tenantId, after, after, limit})
            : Sql(m_db,
                  MESSAGE_COLUMNS " WHERE tenant_id = ? AND status = ? AND (? IS NULL OR"
                                  " (created_at, id) < (SELECT created_at, id FROM messages WHERE id = ?))"
                                  " ORDER BY created_at DESC, id DESC LIMIT ?",
                  {tenantId, status, after, after, limit});
    return readMessages(rows, sampleSize);
}

// Reads the message without a sample, then loads its recipients with the largest int as the limit.
// An id that belongs to another tenant gives nothing, just like an unknown one.
std::optional<Message> MessageStore::find(qint64 tenantId, qint64 id)
{
    Sql rows(m_db, MESSAGE_COLUMNS " WHERE tenant_id = ? AND id = ?", {tenantId, id});
    QList<Message> found = readMessages(rows, 0);
    if (found.isEmpty())
        return std::nullopt;
    found.front().recipients = recipients(id, std::numeric_limits<int>::max());
    return found.front();
}

std::optional<Message> MessageStore::findById(qint64 id)
{
    Sql rows(m_db, MESSAGE_COLUMNS " WHERE id = ?", {id});
    QList<Message> found = readMessages(rows, 0);
    if (found.isEmpty())
        return std::nullopt;
    found.front().recipients = recipients(id, std::numeric_limits<int>::max());
    return found.front();
}

QList<Message> MessageStore::scheduledPage(qint64 tenantId, const QString& state, qint64 beforeId, int limit,
                                           int sampleSize)
{
    const QVariant after = cursorValue(beforeId);
    // Pending sends read in the order they will go; the others latest run time first.
    if (state == QLatin1String("pending")) {
        // The order is ascending here, so the cursor comparison is `>`; it has to turn around
        // whenever the ORDER BY does.
        Sql rows(m_db,
                 MESSAGE_COLUMNS " WHERE tenant_id = ? AND status = 'scheduled' AND scheduled_at IS NOT NULL"
                                 " AND (? IS NULL OR (scheduled_at, id) >"
                                 " (SELECT scheduled_at, id FROM messages WHERE id = ?))"
                                 " ORDER BY scheduled_at, id LIMIT ?",
                 {tenantId, after, after, limit});
        return readMessages(rows, sampleSize);
    }
    // Empty for every state but one: the statement tests the state only when it is given.
    const QString only =
        state == QLatin1String("cancelled") || state == QLatin1String("fired") ? state : QString();
    // `only` holds "cancelled" or "fired" and is empty for other states, in which case the first
    // test lets every status through. Its null QString reaches SQLite as an empty text; a real
    // NULL would make none of the three tests true and leave the page empty. Fired has no status
    // of its own: it is any status other than "scheduled" and "cancelled".
    Sql rows(m_db,
             MESSAGE_COLUMNS " WHERE tenant_id = ? AND scheduled_at IS NOT NULL"
                             " AND (? = '' OR (? = 'cancelled' AND status = 'cancelled')"
                             " OR (? = 'fired' AND status NOT IN ('scheduled', 'cancelled')))"
                             " AND (? IS NULL OR (scheduled_at, id) <"
                             " (SELECT scheduled_at, id FROM messages WHERE id = ?))"
                             " ORDER BY scheduled_at DESC, id DESC LIMIT ?",
             {tenantId, only, only, only, after, after, limit});
    return readMessages(rows, sampleSize);
}

MessageStore::ScheduleCounts MessageStore::scheduleCounts(qint64 tenantId)
{
    // A comparison counts as 1 or 0 in SQLite, so each sum is a count. Over no rows sum gives
    // null, which coalesce turns into 0.
    Sql row(m_db,
            "SELECT coalesce(sum(status = 'scheduled'), 0), coalesce(sum(status = 'cancelled'), 0), count(*)"
            " FROM messages WHERE tenant_id = ? AND scheduled_at IS NOT NULL",
            {tenantId});
    ScheduleCounts counts;
    if (row.next()) {
        counts.pending = row.integer(0);
        counts.cancelled = row.integer(1);
        // Fired is what remains: of 10 messages with a run time, 3 pending and 2 cancelled leave
        // 5.
        counts.fired = row.integer(2) - counts.pending - counts.cancelled;
    }
    return counts;
}

// Matches by id alone, whatever the status, so the caller must first establish that the message is
// still waiting. Originator and recipients stay as they were.
void MessageStore::updateScheduled(qint64 id, const QString& body, const QString& encoding, int parts,
                                   qint64 cost, const QDateTime& runAt)
{
    Sql(m_db,
        "UPDATE messages SET body = ?, encoding = ?, parts = ?, cost = ?, scheduled_at = ? WHERE id = ?",
        {body, encoding, parts, cost, timeValue(runAt), id});
}

// The times are left untouched: a scheduled message set to "cancelled" drops out of `dueScheduled`
// but keeps its run time, so the schedule pages and counts still include it.
void MessageStore::setStatus(qint64 id, const QString& status)
{
    Sql(m_db, "UPDATE messages SET status = ? WHERE id = ?", {status, id});
}

// Reading does not claim the messages: an id comes back on the next call until its status or run
// time changes.
QList<qint64> MessageStore::dueScheduled(const QDateTime& now, int limit)
{
    Sql rows(m_db,
             "SELECT id FROM messages WHERE status = 'scheduled' AND scheduled_at <= ? ORDER BY scheduled_at"
             " LIMIT ?",
             {timeValue(now), limit});
    QList<qint64> ids;
    while (rows.next())
        ids.append(rows.integer(0));
    return ids;
}

// Leaving "scheduled" takes the message out of `dueScheduled`, and the due time brings it within
// reach of `deliveryDue`. `scheduled_at` stays, which is why it now counts as fired.
void MessageStore::release(qint64 id, const QDateTime& deliveryDueAt)
{
    Sql(m_db, "UPDATE messages SET status = 'queued', delivery_due_at = ? WHERE id = ?",
        {timeValue(deliveryDueAt), id});
}

QList<qint64> MessageStore::deliveryDue(const QDateTime& now, int limit)
{
    Sql rows(m_db,
             "SELECT id FROM messages WHERE delivery_due_at IS NOT NULL AND delivery_due_at <= ?"
             " ORDER BY delivery_due_at LIMIT ?",
             {timeValue(now), limit});
    QList<qint64> ids;
    while (rows.next())
        ids.append(rows.integer(0));
    return ids;
}

// An invalid `deliveryDueAt` is stored as null, which ends the message's turns in `deliveryDue`; a
// valid one sets the next turn.
void MessageStore::saveDelivery(const Message& m)
{
    Sql(m_db,
        "UPDATE messages SET status = ?, sent_at = ?, delivered_at = ?, delivery_due_at = ? WHERE id = ?",
        {m.status, timeValue(m.sentAt), timeValue(m.deliveredAt), timeValue(m.deliveryDueAt), m.id});
    // Recipients are matched by their place in the list, not by number, so `m` must hold them in
    // stored order from the first one, as `find` and `findById` return them. Leaving one out at
    // the front would write each state to the wrong row.
    int position = 0;
    for (const Recipient& r : m.recipients)
        Sql(m_db,
            "UPDATE message_recipients SET status = ?, delivered_at = ?, error_code = ?, error_text = ?"
            " WHERE message_id = ? AND position = ?",
            {r.status, timeValue(r.deliveredAt), r.errorCode != 0 ? QVariant(r.errorCode) : QVariant(),
             r.errorText.isEmpty() ? QVariant() : QVariant(r.errorText), m.id, position++});
}

#undef MESSAGE_COLUMNS

} // namespace kalvento::demo
