#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalvento::demo {

struct Tenant {
    qint64 id = 0;
    QString name;
    QString slug;
    QString status; // "active", "pending_approval", "suspended", "closed"
    bool isReseller = false;
    qint64 parentId = 0; // the reseller that opened it, 0 for none
    qint64 balance = 0;  // SMS parts, reserved credit included
    qint64 reserved = 0;
    qint64 lifetimeTopup = 0;

    qint64 available() const { return balance - reserved; }
    bool isBlocked() const { return status != QLatin1String("active"); }
};

struct User {
    qint64 id = 0;
    qint64 tenantId = 0; // 0 for none
    QString name;
    QString email;
    QString role; // "super_admin", "admin", "operator", "viewer"
    bool twoFactorEnabled = false;
    bool twoFactorSetupRequired = false;
    QString totpSecret;      // base32
    qint64 totpLastStep = 0; // a code is accepted once
    QStringList recoveryCodeHashes;
    QDateTime kvkkConsentAt;
    QString passwordSalt;
    QString passwordHash;

    bool isSuperAdmin() const { return role == QLatin1String("super_admin"); }
    bool canSend() const { return role != QLatin1String("viewer"); }
};

struct TokenRecord {
    QString tokenHash; // the token itself is never kept
    qint64 userId = 0;
    QString deviceName;
    QDateTime createdAt;
    QDateTime expiresAt;
};

struct LedgerEntry {
    qint64 id = 0;
    qint64 tenantId = 0;
    QString reason;
    qint64 delta = 0;
    qint64 balanceAfter = 0;
    QDateTime createdAt;
    QString note;

    QJsonObject toJson() const;
};

// Everything the service knows. Records of the panel areas are kept as JSON objects in named tables
// (each with "id" and "tenant_id"), so an area adds a table without touching this type.
class DemoState {
public:
    QList<Tenant> tenants;
    QList<User> users;
    QList<TokenRecord> tokens;
    QList<LedgerEntry> ledger;
    QMap<QString, QList<QJsonObject>> tables; // "contacts", "messages", ...
    qint64 lastId = 0;                        // one sequence for every record

    qint64 nextId() { return ++lastId; }

    Tenant* tenant(qint64 id);
    User* user(qint64 id);
    User* userByEmail(const QString& email);

    // Records of one table that belong to a tenant, newest first.
    QList<QJsonObject> tenantRows(const QString& table, qint64 tenantId) const;

    // Credit movements; each writes its ledger entry. Amounts are positive.
    void deduct(Tenant& tenant, qint64 amount, const QString& reason, const QString& note,
                const QDateTime& at);
    void credit(Tenant& tenant, qint64 amount, const QString& reason, const QString& note,
                const QDateTime& at);
    void reserve(Tenant& tenant, qint64 amount, const QString& note, const QDateTime& at);
    void release(Tenant& tenant, qint64 amount, const QString& note, const QDateTime& at);

    QJsonObject toJson() const;
    static std::optional<DemoState> fromJson(const QJsonObject& json, QString* error);

private:
    void addLedger(Tenant& tenant, const QString& reason, qint64 delta, qint64 after, const QString& note,
                   const QDateTime& at);
};

QString isoTime(const QDateTime& time);

} // namespace kalvento::demo
