/*
 * Looks up and creates tenants and tells whether there are any yet. It covers the identity, the
 * status and the credit figures; the columns for settings and the credit limit are neither read
 * nor written here.
 */
#include "TenantStore.h"

namespace kalvento::demo {

std::optional<Tenant> TenantStore::find(qint64 id)
{
    Sql row(m_db,
            "SELECT id, name, slug, status, is_reseller, parent_id, balance, reserved, lifetime_topup"
            " FROM tenants WHERE id = ?",
            {id});
    if (!row.next())
        return std::nullopt;
    // The indexes follow the SELECT list above, so a new column belongs at its end.
    Tenant t;
    t.id = row.integer(0);
    t.name = row.text(1);
    t.slug = row.text(2);
    t.status = row.text(3);
    t.isReseller = row.flag(4);
    t.parentId = row.integer(5);
    t.balance = row.integer(6);
    t.reserved = row.integer(7);
    t.lifetimeTopup = row.integer(8);
    return t;
}

qint64 TenantStore::insert(const Tenant& t)
{
    // A parentId of 0 or less is stored as NULL, which marks a tenant without a parent.
    Sql insert(m_db,
               "INSERT INTO tenants (name, slug, status, is_reseller, parent_id, balance, reserved,"
               " lifetime_topup) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {t.name, t.slug, t.status, t.isReseller ? 1 : 0,
                t.parentId > 0 ? QVariant(t.parentId) : QVariant(), t.balance, t.reserved, t.lifetimeTopup});
    return insert.lastInsertId();
}

bool TenantStore::isEmpty()
{
    // One row is enough to answer, so the table is not counted.
    Sql any(m_db, "SELECT 1 FROM tenants LIMIT 1");
    return !any.next();
}

} // namespace kalvento::demo
