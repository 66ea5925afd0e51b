/*
 * Keeps a tenant's balance, reserved credit and lifetime top-up in step with the ledger. A
 * movement first goes through `move`, which changes the tenant row and returns the new figures,
 * then through `addRow`, which records the resulting balance. These are two statements with no
 * transaction of their own, so the caller needs one open around them to keep both or neither.
 */
#include "CreditLedger.h"

namespace kalvento::demo {

// The deltas are signed, and RETURNING hands back the new values without a second read. Reserved
// credit stops at zero: releasing 30 when 20 is held leaves 0, not -10.
Credit CreditLedger::move(qint64 tenantId, qint64 balanceDelta, qint64 reservedDelta, qint64 topupDelta)
{
    Sql row(m_db,
            "UPDATE tenants SET balance = balance + ?, reserved = max(reserved + ?, 0),"
            " lifetime_topup = lifetime_topup + ? WHERE id = ? RETURNING balance, reserved",
            {balanceDelta, reservedDelta, topupDelta, tenantId});
    // No row means no tenant matched; throwing here keeps a ledger row from being written for it.
    if (!row.next())
        throw DatabaseError("credit moved for a tenant that does not exist");
    return {row.integer(0), row.integer(1)};
}

void CreditLedger::addRow(qint64 tenantId, const QString& reason, qint64 delta, qint64 balanceAfter,
                          const QString& note, const QDateTime& at)
{
    Sql(m_db,
        "INSERT INTO ledger (tenant_id, reason, delta, balance_after, created_at, note)"
        " VALUES (?, ?, ?, ?, ?, ?)",
        {tenantId, reason, delta, balanceAfter, timeValue(at), note});
}

Credit CreditLedger::deduct(qint64 tenantId, qint64 amount, const QString& reason, const QString& note,
                            const QDateTime& at)
{
    const Credit after = move(tenantId, -amount, 0, 0);
    addRow(tenantId, reason, -amount, after.balance, note, at);
    return after;
}

Credit CreditLedger::credit(qint64 tenantId, qint64 amount, const QString& reason, const QString& note,
                            const QDateTime& at)
{
    // A "topup" of 500 adds 500 to both the balance and the lifetime top-up; other reasons leave
    // the lifetime figure alone.
    const bool topsUp = reason == QLatin1String("topup") || reason == QLatin1String("refund");
    const Credit after = move(tenantId, amount, 0, topsUp ? amount : 0);
    addRow(tenantId, reason, amount, after.balance, note, at);
    return after;
}

// With a balance of 100 and nothing held, reserving 30 leaves 70 available, and the row reads
// delta -30 with a balance_after of 100.
Credit CreditLedger::reserve(qint64 tenantId, qint64 amount, const QString& note, const QDateTime& at)
{
    const Credit after = move(tenantId, 0, amount, 0);
    addRow(tenantId, QStringLiteral("reserve"), -amount, after.balance, note, at);
    return after;
}

Credit CreditLedger::release(qint64 tenantId, qint64 amount, const QString& note, const QDateTime& at)
{
    const Credit after = move(tenantId, 0, -amount, 0);
    addRow(tenantId, QStringLiteral("release"), amount, after.balance, note, at);
    return after;
}

// The id test applies to the first page too, so `beforeId` must then lie above the newest id.
QList<LedgerEntry> CreditLedger::page(qint64 tenantId, const QString& reason, qint64 beforeId, int limit)
{
    // Two statements, so that each filter runs on its own index.
    Sql rows = reason.isEmpty()
                   ? Sql(m_db,
                         "SELECT id, tenant_id, reason, delta, balance_after, created_at, note FROM ledger"
                         " WHERE tenant_id = ? AND id < ? ORDER BY id DESC LIMIT ?",
                         {tenantId, beforeId, limit})
                   : Sql(m_db,
                         "SELECT id, tenant_id, reason, delta, balance_after, created_at, note FROM ledger"
                         " WHERE tenant_id = ? AND reason = ? AND id < ? ORDER BY id DESC LIMIT ?",
                         {tenantId, reason, beforeId, limit});
    QList<LedgerEntry> entries;
    while (rows.next())
        entries.append({rows.integer(0), rows.integer(1), rows.text(2), rows.integer(3), rows.integer(4),
                        rows.time(5), rows.text(6)});
    return entries;
}

} // namespace kalvento::demo
