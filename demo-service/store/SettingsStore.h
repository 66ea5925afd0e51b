#pragma once

#include "Database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kalvento::demo {

struct TenantSettings {
    QString defaultOriginator;
    QString webhookUrl;
};

struct BalanceAlert {
    QList<qint64> thresholds;
    QStringList emails;
};

// The account settings a user changes from the panel: names, sender ID, webhook, password, the
// consent withdrawal requests and the low-balance alert.
class SettingsStore {
public:
    explicit SettingsStore(Database& db) : m_db(db) {}

    TenantSettings tenantSettings(qint64 tenantId);
    void saveTenant(qint64 tenantId, const QString& name, const TenantSettings& settings);
    void setUserName(qint64 userId, const QString& name);
    void setPassword(qint64 userId, const QString& salt, const QString& hash);
    void addKvkkRevokeRequest(qint64 userId, const QString& reason, const QDateTime& at);
    int kvkkRevokeRequests(qint64 userId);

    BalanceAlert balanceAlert(qint64 tenantId);
    void saveBalanceAlert(qint64 tenantId, const BalanceAlert& alert);

private:
    Database& m_db;
};

} // namespace kalvento::demo
