/*
 * Stores account settings across four tables: tenants, users, kvkk_revoke_requests and
 * balance_alerts. Plain settings are overwritten in place, consent withdrawal requests pile up as
 * rows, and the balance alert is one row per tenant whose two lists are kept as JSON text. The
 * updates report nothing back, so an unknown id passes silently.
 */
#include "SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {

TenantSettings SettingsStore::tenantSettings(qint64 tenantId)
{
    Sql row(m_db, "SELECT default_originator, webhook_url FROM tenants WHERE id = ?", {tenantId});
    TenantSettings s;
    // An unknown tenant yields empty settings, the same as a tenant whose two fields are empty.
    if (row.next())
        s = {row.text(0), row.text(1)};
    return s;
}

void SettingsStore::saveTenant(qint64 tenantId, const QString& name, const TenantSettings& s)
{
    // Replaces all three columns at once, so a caller that changes one must pass the current
    // values of the others.
    Sql(m_db, "UPDATE tenants SET name = ?, default_originator = ?, webhook_url = ? WHERE id = ?",
        {name, s.defaultOriginator, s.webhookUrl, tenantId});
}

void SettingsStore::setUserName(qint64 userId, const QString& name)
{
    Sql(m_db, "UPDATE users SET name = ? WHERE id = ?", {name, userId});
}

void SettingsStore::setPassword(qint64 userId, const QString& salt, const QString& hash)
{
    // Salt and hash go in one statement, so no reader meets a new salt beside an old hash.
    Sql(m_db, "UPDATE users SET password_salt = ?, password_hash = ? WHERE id = ?", {salt, hash, userId});
}

void SettingsStore::addKvkkRevokeRequest(qint64 userId, const QString& reason, const QDateTime& at)
{
    // Every call adds a row; kvkkRevokeRequests counts repeated requests too.
    Sql(m_db, "INSERT INTO kvkk_revoke_requests (user_id, reason, created_at) VALUES (?, ?, ?)",
        {userId, reason, timeValue(at)});
}

int SettingsStore::kvkkRevokeRequests(qint64 userId)
{
    Sql row(m_db, "SELECT COUNT(*) FROM kvkk_revoke_requests WHERE user_id = ?", {userId});
    return row.next() ? int(row.integer(0)) : 0;
}

BalanceAlert SettingsStore::balanceAlert(qint64 tenantId)
{
    Sql row(m_db, "SELECT thresholds, emails FROM balance_alerts WHERE tenant_id = ?", {tenantId});
    BalanceAlert alert;
    if (!row.next())
        return alert;
    // Text that is not a JSON array parses to an empty array, so it gives an empty list rather
    // than an error.
    for (const QJsonValue& v : QJsonDocument::fromJson(row.text(0).toUtf8()).array())
        alert.thresholds.append(v.toInteger());
    for (const QJsonValue& v : QJsonDocument::fromJson(row.text(1).toUtf8()).array())
        alert.emails.append(v.toString());
    return alert;
}

void SettingsStore::saveBalanceAlert(qint64 tenantId, const BalanceAlert& alert)
{
    QJsonArray thresholds;
    for (qint64 t : alert.thresholds)
        thresholds.append(t);
    const QByteArray thresholdsJson = QJsonDocument(thresholds).toJson(QJsonDocument::Compact);
    const QByteArray emailsJson =
        QJsonDocument(QJsonArray::fromStringList(alert.emails)).toJson(QJsonDocument::Compact);
    // The upsert needs a unique key on tenant_id. Thresholds 100 and 500 are stored as [100,500],
    // and a second save replaces both lists instead of adding to them.
    Sql(m_db,
        "INSERT INTO balance_alerts (tenant_id, thresholds, emails) VALUES (?, ?, ?)"
        " ON CONFLICT(tenant_id) DO UPDATE SET thresholds = excluded.thresholds, emails = excluded.emails",
        {tenantId, QString::fromUtf8(thresholdsJson), QString::fromUtf8(emailsJson)});
}

} // namespace kalvento::demo
