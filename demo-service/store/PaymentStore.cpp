/*
 * Keeps a tenant's invoice details and its payment orders in the database. Invoice details are one
 * row per tenant, replaced on each save. An order is inserted, looked up by its reference or
 * listed by tenant, and then finished once: the update only touches a row that is still pending.
 * Both order queries share one row reader, which depends on their column order.
 */
#include "PaymentStore.h"

#include <QRegularExpression>

namespace kalvento::demo {
namespace {

// Columns are read by position, so the SELECT lists in findOrder() and orders() must both keep
// this order. A column added in the middle of one of them would shift the values after it into the
// wrong fields.
PaymentOrder readOrder(const Sql& row)
{
    PaymentOrder o;
    o.id = row.integer(0);
    o.tenantId = row.integer(1);
    o.orderRef = row.text(2);
    o.packageId = row.integer(3);
    o.packageName = row.text(4);
    o.smsCount = row.integer(5);
    o.amountKurus = row.integer(6);
    o.providerId = row.integer(7);
    o.providerLabel = row.text(8);
    o.status = row.text(9);
    o.failedReason = row.text(10);
    o.createdAt = row.time(11);
    o.finishedAt = row.time(12);
    return o;
}

} // namespace

// Needs a number of ten or eleven digits, a unvan of at least 2 characters and an adres of at
// least 10; vergiDairesi and eposta may be empty. Nine digits fail, as do ten with a space among
// them.
bool InvoiceInfo::complete() const
{
    static const QRegularExpression digits(QStringLiteral("^(\\d{10}|\\d{11})$"));
    return digits.match(vknTckn).hasMatch() && unvan.size() >= 2 && adres.size() >= 10;
}

QJsonObject InvoiceInfo::toJson() const
{
    return {{"vkn_tckn", vknTckn},
            {"unvan", unvan},
            {"adres", adres},
            {"vergi_dairesi", vergiDairesi},
            {"eposta", eposta}};
}

// A tenant without a row gets an InvoiceInfo with empty fields, for which complete() is false.
InvoiceInfo PaymentStore::invoiceInfo(qint64 tenantId)
{
    Sql row(m_db,
            "SELECT vkn_tckn, unvan, adres, vergi_dairesi, eposta FROM invoice_info WHERE tenant_id = ?",
            {tenantId});
    InvoiceInfo info;
    if (row.next())
        info = {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)};
    return info;
}

// tenant_id is the table's primary key, so a second save conflicts and overwrites the five values
// instead of adding a row.
void PaymentStore::saveInvoiceInfo(qint64 tenantId, const InvoiceInfo& i)
{
    Sql(m_db,
        "INSERT INTO invoice_info (tenant_id, vkn_tckn, unvan, adres, vergi_dairesi, eposta)"
        " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(tenant_id) DO UPDATE SET vkn_tckn = excluded.vkn_tckn,"
        " unvan = excluded.unvan, adres = excluded.adres, vergi_dairesi = excluded.vergi_dairesi,"
        " eposta = excluded.eposta",
        {tenantId, i.vknTckn, i.unvan, i.adres, i.vergiDairesi, i.eposta});
}

// The order's own id and finishedAt are not written: the database assigns the id, and finished_at
// stays NULL until finishOrder(). A repeated order_ref breaks the UNIQUE rule and the insert
// fails.
qint64 PaymentStore::insertOrder(const PaymentOrder& o)
{
    Sql insert(m_db,
               "INSERT INTO payment_orders (tenant_id, order_ref, package_id, package_name, sms_count,"
               " amount_kurus, provider_id, provider_label, status, failed_reason, created_at)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {o.tenantId, o.orderRef, o.packageId, o.packageName, o.smsCount, o.amountKurus, o.providerId,
                o.providerLabel, o.status, o.failedReason, timeValue(o.createdAt)});
    return insert.lastInsertId();
}

std::optional<PaymentOrder> PaymentStore::findOrder(const QString& orderRef)
{
    Sql row(m_db,
            "SELECT id, tenant_id, order_ref, package_id, package_name, sms_count, amount_kurus, provider_id,"
            " provider_label, status, failed_reason, created_at, finished_at FROM payment_orders"
            " WHERE order_ref = ?",
            {orderRef});
    if (!row.next())
        return std::nullopt;
    return readOrder(row);
}

QList<PaymentOrder> PaymentStore::orders(qint64 tenantId, int limit)
{
    Sql row(m_db,
            "SELECT id, tenant_id, order_ref, package_id, package_name, sms_count, amount_kurus, provider_id,"
            " provider_label, status, failed_reason, created_at, finished_at FROM payment_orders"
            " WHERE tenant_id = ? ORDER BY id DESC LIMIT ?",
            {tenantId, limit});
    QList<PaymentOrder> list;
    while (row.next())
        list.append(readOrder(row));
    return list;
}

bool PaymentStore::finishOrder(qint64 id, const QString& status, const QString& failedReason,
                               const QDateTime& at)
{
    // Testing the status inside the UPDATE makes check and change one step. If two calls try to
    // finish the same order, the first changes one row and the second none, so only one of them
    // returns true.
    Sql update(m_db,
               "UPDATE payment_orders SET status = ?, failed_reason = ?, finished_at = ?"
               " WHERE id = ? AND status = 'pending'",
               {status, failedReason, timeValue(at), id});
    return update.rowsAffected() == 1;
}

} // namespace kalvento::demo
