/*
 * Reads and writes the credit a reseller hands to its child tenants: the children and the cap sit
 * in tenants, the ledger of transfers in reseller_transfers, the channel credit in
 * channel_settings. Taking a transfer back needs two separate calls, insertTransfer for a row with
 * is_reverse set and markReversed for the row it takes back; neither triggers the other. Nothing
 * here moves a tenant's balance or opens a transaction.
 */
#include "ResellerStore.h"

namespace kalvento::demo {
namespace {

// Takes the columns by position, so the SELECT lists in findTransfer and transfers must both keep
// this order.
ResellerTransfer readTransfer(const Sql& row)
{
    ResellerTransfer t;
    t.id = row.integer(0);
    t.resellerId = row.integer(1);
    t.childId = row.integer(2);
    t.childName = row.text(3);
    t.kind = row.text(4);
    t.amount = row.integer(5);
    t.note = row.text(6);
    t.userName = row.text(7);
    t.isReverse = row.flag(8);
    t.reversesId = row.integer(9);
    t.reversed = row.flag(10);
    t.createdAt = row.time(11);
    return t;
}

} // namespace

QList<ResellerChild> ResellerStore::children(qint64 resellerId)
{
    Sql row(m_db, "SELECT id, name, slug, balance FROM tenants WHERE parent_id = ? ORDER BY id",
            {resellerId});
    QList<ResellerChild> list;
    while (row.next())
        list.append({row.integer(0), row.text(1), row.text(2), row.integer(3)});
    return list;
}

bool ResellerStore::slugTaken(const QString& slug)
{
    Sql row(m_db, "SELECT 1 FROM tenants WHERE slug = ?", {slug});
    return row.next();
}

std::optional<qint64> ResellerStore::creditLimit(qint64 resellerId)
{
    Sql row(m_db, "SELECT credit_limit FROM tenants WHERE id = ?", {resellerId});
    // A missing tenant and a NULL limit both come back as no cap, while a stored 0 is a real cap
    // of zero.
    if (!row.next() || row.value(0).isNull())
        return std::nullopt;
    return row.integer(0);
}

void ResellerStore::setCreditLimit(qint64 resellerId, std::optional<qint64> limit)
{
    // An empty limit is bound as SQL NULL, the form creditLimit reads back as no cap.
    Sql(m_db, "UPDATE tenants SET credit_limit = ? WHERE id = ?",
        {limit ? QVariant(*limit) : QVariant(), resellerId});
}

qint64 ResellerStore::distributedTotal(qint64 resellerId)
{
    // Reversals carry an amount of the same sign as the transfer and are subtracted here:
    // transfers of 500 and 200 with a reversal of 200 give 500. The reversed flag is left out on
    // purpose of the sum, since skipping flagged rows too would take the 200 off twice. COALESCE
    // covers a reseller without rows, where SUM is NULL.
    Sql row(m_db,
            "SELECT COALESCE(SUM(CASE WHEN is_reverse THEN -amount ELSE amount END), 0)"
            " FROM reseller_transfers WHERE reseller_id = ?",
            {resellerId});
    return row.next() ? row.integer(0) : 0;
}

qint64 ResellerStore::insertTransfer(const ResellerTransfer& t)
{
    // The id and the reversed flag of the argument are not written; the database supplies both. A
    // reversesId of 0 becomes NULL, so an ordinary transfer points at no other row.
    Sql insert(m_db,
               "INSERT INTO reseller_transfers (reseller_id, child_id, child_name, kind, amount, note,"
               " user_name, is_reverse, reverses_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {t.resellerId, t.childId, t.childName, t.kind, t.amount, t.note, t.userName,
                t.isReverse ? 1 : 0, t.reversesId > 0 ? QVariant(t.reversesId) : QVariant(),
                timeValue(t.createdAt)});
    return insert.lastInsertId();
}

std::optional<ResellerTransfer> ResellerStore::findTransfer(qint64 resellerId, qint64 id)
{
    // Asks for the reseller as well as the id, so another reseller's transfer is reported as not
    // found.
    Sql row(m_db,
            "SELECT id, reseller_id, child_id, child_name, kind, amount, note, user_name, is_reverse,"
            " reverses_id, reversed, created_at FROM reseller_transfers WHERE reseller_id = ? AND id = ?",
            {resellerId, id});
    if (!row.next())
        return std::nullopt;
    return readTransfer(row);
}

void ResellerStore::markReversed(qint64 id)
{
    // Sets the flag alone; distributedTotal changes through the inserted reversal row, not through
    // this.
    Sql(m_db, "UPDATE reseller_transfers SET reversed = 1 WHERE id = ?", {id});
}

QList<ResellerTransfer> ResellerStore::transfers(qint64 resellerId, int page, int perPage)
{
    // Page 3 at 20 per page skips (3 - 1) * 20 = 40 rows. The cast widens the product before it
    // can overflow an int.
    Sql row(m_db,
            "SELECT id, reseller_id, child_id, child_name, kind, amount, note, user_name, is_reverse,"
            " reverses_id, reversed, created_at FROM reseller_transfers WHERE reseller_id = ?"
            " ORDER BY id DESC LIMIT ? OFFSET ?",
            {resellerId, perPage, qint64(page - 1) * perPage});
    QList<ResellerTransfer> list;
    while (row.next())
        list.append(readTransfer(row));
    return list;
}

qint64 ResellerStore::transferCount(qint64 resellerId)
{
    Sql row(m_db, "SELECT COUNT(*) FROM reseller_transfers WHERE reseller_id = ?", {resellerId});
    return row.next() ? row.integer(0) : 0;
}

void ResellerStore::addChannelCredits(qint64 tenantId, const QString& channel, qint64 delta)
{
    // Any name other than "whatsapp" falls to the Telegram column. The sum is done inside the
    // UPDATE, so no balance read earlier can be written back over a newer one.
    if (channel == QLatin1String("whatsapp"))
        Sql(m_db, "UPDATE channel_settings SET wa_credits = wa_credits + ? WHERE tenant_id = ?",
            {delta, tenantId});
    else
        Sql(m_db, "UPDATE channel_settings SET tg_credits = tg_credits + ? WHERE tenant_id = ?",
            {delta, tenantId});
}

} // namespace kalvento::demo
