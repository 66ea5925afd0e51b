#include "ReportStore.h"

#include <limits>

namespace kalvento::demo {

namespace {
// Open ends become the widest bounds, so one statement serves every span.
QVariant fromValue(const TimeSpan& span)
{
    return span.from.isValid() ? timeValue(span.from) : QVariant(std::numeric_limits<qint64>::min());
}
QVariant toValue(const TimeSpan& span)
{
    return span.to.isValid() ? timeValue(span.to) : QVariant(std::numeric_limits<qint64>::max());
}

QHash<QString, qint64> countsOf(Sql& rows)
{
    QHash<QString, qint64> counts;
    while (rows.next())
        counts.insert(rows.text(0), rows.integer(1));
    return counts;
}

QList<RankedEntry> rankedOf(Sql& rows)
{
    QList<RankedEntry> entries;
    while (rows.next())
        entries.append({rows.text(0), rows.integer(1)});
    return entries;
}
} // namespace

QHash<QString, qint64> ReportStore::statusCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT status, COUNT(*) FROM messages WHERE tenant_id = ? AND status <> 'scheduled'"
             " AND created_at >= ? AND created_at < ? GROUP BY status",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

QHash<QString, qint64> ReportStore::encodingCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT encoding, COUNT(*) FROM messages WHERE tenant_id = ? AND status <> 'scheduled'"
             " AND created_at >= ? AND created_at < ? GROUP BY encoding",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

QHash<QString, qint64> ReportStore::recipientCounts(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT r.status, COUNT(*) FROM message_recipients r JOIN messages m ON m.id = r.message_id"
             " WHERE m.tenant_id = ? AND m.status <> 'scheduled' AND m.created_at >= ? AND m.created_at < ?"
             " GROUP BY r.status",
             {tenantId, fromValue(span), toValue(span)});
    return countsOf(rows);
}

QList<QDateTime> ReportStore::messageTimes(qint64 tenantId, const TimeSpan& span)
{
    Sql rows(m_db,
             "SELECT created_at FROM messages WHERE tenant_id = ? AND status <> 'scheduled'"
             " AND created_at >= ? AND created_at < ?",
             {tenantId, fromValue(span), toValue(span)});
    QList<QDateTime> times;
    while (rows.next())
        times.append(rows.time(0));
    return times;
}

QList<RankedEntry> ReportStore::topRecipients(qint64 tenantId, const TimeSpan& span, int limit)
{
    Sql rows(m_db,
             "SELECT r.msisdn, COUNT(*) AS n FROM message_recipients r JOIN messages m ON m.id = r.message_id"
             " WHERE m.tenant_id = ? AND m.status <> 'scheduled' AND m.created_at >= ? AND m.created_at < ?"
             " GROUP BY r.msisdn ORDER BY n DESC, r.msisdn LIMIT ?",
             {tenantId, fromValue(span), toValue(span), limit});
    return rankedOf(rows);
}

QList<RankedEntry> ReportStore::topOriginators(qint64 tenantId, const TimeSpan& span, int limit)
{
    Sql rows(
        m_db,
        "SELECT originator, COUNT(*) AS n FROM messages WHERE tenant_id = ? AND status <> 'scheduled'"
        " AND created_at >= ? AND created_at < ? GROUP BY originator ORDER BY n DESC, originator LIMIT ?",
        {tenantId, fromValue(span), toValue(span), limit});
    return rankedOf(rows);
}

qint64 ReportStore::creditsUsed(qint64 tenantId, const TimeSpan& span)
{
    Sql row(m_db,
            "SELECT COALESCE(SUM(CASE reason WHEN 'send' THEN -delta WHEN 'refund' THEN -delta END), 0)"
            " FROM ledger WHERE tenant_id = ? AND created_at >= ? AND created_at < ?",
            {tenantId, fromValue(span), toValue(span)});
    return row.next() ? row.integer(0) : 0;
}

} // namespace kalvento::demo
