/*
 * Writes audit events to the audit_events table and reads them back for one tenant as pages,
 * counts and the list of actions in use. page() and count() share one condition text and bind its
 * values in the same order, so a count covers the same events as the pages of that filter taken
 * together. Empty texts and unset times travel as NULL, which on writing means no value and on
 * reading switches a filter off.
 */
#include "AuditStore.h"

namespace kalvento::demo {

namespace {
// Each filter is bound twice: "? IS NULL OR ...", so an unset one matches every row.
#define AUDIT_FILTER                                                                                         \
    " tenant_id = ? AND (? IS NULL OR action = ?) AND (? IS NULL OR created_at >= ?)"                        \
    " AND (? IS NULL OR created_at < ?)"

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

qint64 AuditStore::insert(const AuditEvent& event)
{
    // A userId of 0 is stored as NULL rather than as a user number, and event.id is ignored
    // because the database assigns it.
    return Sql(m_db,
               "INSERT INTO audit_events (tenant_id, user_id, user_name, action, entity_type, entity_id, ip,"
               " payload, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {event.tenantId, event.userId == 0 ? QVariant() : QVariant(event.userId),
                textOrNull(event.userName), event.action, textOrNull(event.entityType),
                textOrNull(event.entityId), textOrNull(event.ip), textOrNull(event.payload),
                timeValue(event.createdAt)})
        .lastInsertId();
}

QList<AuditEvent> AuditStore::page(qint64 tenantId, const AuditFilter& filter, qint64 beforeId, int limit)
{
    const QVariant action = textOrNull(filter.action);
    const QVariant from = timeValue(filter.from);
    const QVariant until = timeValue(filter.until);
    // The seven filter values come first, in the order of the question marks in AUDIT_FILTER. `id
    // < ?` is strict, so passing the last id of one page as beforeId continues right after it: a
    // page ending at id 41 is followed by 40 and lower.
    Sql rows(
        m_db,
        "SELECT id, tenant_id, user_id, user_name, action, entity_type, entity_id, ip, payload, created_at"
        " FROM audit_events WHERE" AUDIT_FILTER " AND id < ? ORDER BY id DESC LIMIT ?",
        {tenantId, action, action, from, from, until, until, beforeId, limit});
    QList<AuditEvent> events;
    while (rows.next())
        events.append({rows.integer(0), rows.integer(1), rows.integer(2), rows.text(3), rows.text(4),
                       rows.text(5), rows.text(6), rows.text(7), rows.text(8), rows.time(9)});
    return events;
}

qint64 AuditStore::count(qint64 tenantId, const AuditFilter& filter)
{
    const QVariant action = textOrNull(filter.action);
    const QVariant from = timeValue(filter.from);
    const QVariant until = timeValue(filter.until);
    // Takes neither beforeId nor a limit, so it gives the total for the filter, not the size of
    // one page.
    Sql rows(m_db, "SELECT COUNT(*) FROM audit_events WHERE" AUDIT_FILTER,
             {tenantId, action, action, from, from, until, until});
    return rows.next() ? rows.integer(0) : 0;
}

QStringList AuditStore::actions(qint64 tenantId)
{
    Sql rows(m_db, "SELECT DISTINCT action FROM audit_events WHERE tenant_id = ? ORDER BY action",
             {tenantId});
    QStringList actions;
    while (rows.next())
        actions.append(rows.text(0));
    return actions;
}

} // namespace kalvento::demo
