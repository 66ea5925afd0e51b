/*
 * Computes a tenant's report figures with one grouped or counting query each, over messages, their
 * recipients or the ledger. The spans are half-open: a row at the start counts and one at the end
 * does not, so adjoining spans never count a row twice. Queries that use the shared sent condition
 * must name the messages table "m", since the condition refers to it by that alias.
 */
#include "ReportStore.h"

#include <limits>

namespace kalvento::demo {

namespace {
// The one test of what counts as sent in every volume figure (the month's card, the chart, the
// encodings and the top lists): a pending send has not gone yet, a cancelled one never went. The
// status breakdown alone still shows cancelled messages as a state of their own.
#define COUNTED_AS_SENT "m.status NOT IN ('scheduled', 'cancelled')"

// Open ends become the widest bounds, so one statement serves every span.
QVariant fromValue(const TimeSpan& span)
{
    return span.from.isValid() ? timeValue(span.from) : QVariant(std::numeric_limits<qint64>::min());
}
QVariant toValue(const TimeSpan& span)
{
    return span.to.isValid() ? timeValue(span.to) : QVariant(std::numeric_limits<qint64>::max());
}

// Expects a text and a count per row. A group without rows has no entry in the result, so a caller
// has to treat a missing key as zero.
QHash<QString, qint64> countsOf(Sql& rows)
{
    QHash<QString, qint64> counts;
    while (rows.next())
        counts.insert(rows.text(0), rows.integer(1));
    return counts;
}

// Keeps the order the query gave, so the ranking rests on its ORDER BY.
QList<RankedEntry> rankedOf(Sql& rows)
{
    QList<RankedEntry> entries;
    while (rows.next())
        entries.append({rows.text(0), rows.integer(1)});
    return entries;
}
} // namespace

// Leaves out scheduled messages but keeps cancelled ones, so these counts can add up to more than
// sentCount() for the same span.
QHash<QString, qint64> ReportStore::statusCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT status, COUNT(*) FROM messages WHERE tenant_id = ? AND status <> 'scheduled'"
             " AND created_at >= ? AND created_at < ? GROUP BY status",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

qint64 ReportStore::sentCount(qint64 tenantId, const TimeSpan& span)
{
    Sql row(m_db,
            "SELECT COUNT(*) FROM messages m WHERE m.tenant_id = ? AND " COUNTED_AS_SENT
            " AND m.created_at >= ? AND m.created_at < ?",
            {tenantId, fromValue(span), toValue(span)});
    return row.next() ? row.integer(0) : 0;
}

QHash<QString, qint64> ReportStore::encodingCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT m.encoding, COUNT(*) FROM messages m WHERE m.tenant_id = ? AND " COUNTED_AS_SENT
             " AND m.created_at >= ? AND m.created_at < ? GROUP BY m.encoding",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

// Counts recipients, not messages: one message with two delivered numbers and one failed adds 2 to
// "delivered" and 1 to "failed". The span tests the message's creation time, not the time of
// delivery.
QHash<QString, qint64> ReportStore::recipientCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT r.status, COUNT(*) FROM message_recipients r JOIN messages m ON m.id = r.message_id"
             " WHERE m.tenant_id = ? AND " COUNTED_AS_SENT " AND m.created_at >= ? AND m.created_at < ?"
             " GROUP BY r.status",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

// The query sets no order, so callers must not rely on the times being sorted.
QList<QDateTime> ReportStore::messageTimes(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT m.created_at FROM messages m WHERE m.tenant_id = ? AND " COUNTED_AS_SENT
             " AND m.created_at >= ? AND m.created_at < ?",
             {tenantId, fromValue(span), toValue(span)});
    QList<QDateTime> times;
    while (rows.next())
        times.append(rows.time(0));
    return times;
}

// Equal counts are ordered by number, which keeps the cut at the limit the same from one call to
// the next.
QList<RankedEntry> ReportStore::topRecipients(qint64 tenantId, const TimeSpan& span, int limit)
{
    Sql rows(m_db,
             "SELECT r.msisdn, COUNT(*) AS n FROM message_recipients r JOIN messages m ON m.id = r.message_id"
             " WHERE m.tenant_id = ? AND " COUNTED_AS_SENT " AND m.created_at >= ? AND m.created_at < ?"
             " GROUP BY r.msisdn ORDER BY n DESC, r.msisdn LIMIT ?",
             {tenantId, fromValue(span), toValue(span), limit});
    return rankedOf(rows);
}

// Counts messages, so a send to many numbers adds one to its originator, whereas topRecipients()
// counts a row for each number.
QList<RankedEntry> ReportStore::topOriginators(qint64 tenantId, const TimeSpan& span, int limit)
{
    Sql rows(m_db,
             "SELECT m.originator, COUNT(*) AS n FROM messages m WHERE m.tenant_id = ? AND " COUNTED_AS_SENT
             " AND m.created_at >= ? AND m.created_at < ? GROUP BY m.originator ORDER BY n DESC, "
             "m.originator LIMIT ?",
             {tenantId, fromValue(span), toValue(span), limit});
    return rankedOf(rows);
}

// Sends and refunds are both negated and summed: a send of -10 and a refund of +3 give 10 - 3 = 7.
// Other reasons fall through the CASE as NULL, which SUM skips. With nothing to add up SUM itself
// is NULL, and COALESCE turns that into 0. The span goes by the ledger entry's time, so a refund
// counts when it was booked, and a span with more refunded than sent comes out negative.
qint64 ReportStore::creditsUsed(qint64 tenantId, const TimeSpan& span)
{
    Sql row(m_db,
            "SELECT COALESCE(SUM(CASE reason WHEN 'send' THEN -delta WHEN 'refund' THEN -delta END), 0)"
            " FROM ledger WHERE tenant_id = ? AND created_at >= ? AND created_at < ?",
            {tenantId, fromValue(span), toValue(span)});
    return row.next() ? row.integer(0) : 0;
}

#undef COUNTED_AS_SENT

} // namespace kalvento::demo
