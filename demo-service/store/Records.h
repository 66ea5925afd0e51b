#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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
    qint64 totpLastStep = 0; // a code is accepted once
    QDateTime kvkkConsentAt;
    QString passwordSalt;
    QString passwordHash;

    bool isSuperAdmin() const { return role == QLatin1String("super_admin"); }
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

struct Recipient {
    QString msisdn;
    QString status; // "queued", "sent", "delivered", "failed", "expired"
    QDateTime deliveredAt;
    int errorCode = 0; // 0 for none
    QString errorText;
};

struct Message {
    qint64 id = 0;
    qint64 tenantId = 0;
    qint64 userId = 0;
    QString originator;
    QString body;
    QString status;
    QString encoding; // "GSM7" or "UCS2"
    int parts = 0;
    qint64 cost = 0;
    QString gateway;
    QDateTime createdAt;
    QDateTime sentAt;
    QDateTime deliveredAt;
    QDateTime scheduledAt;
    // When the gateway next moves the recipients on; invalid once every recipient is final.
    QDateTime deliveryDueAt;
    qint64 recipientsCount = 0; // as stored; `recipients` may hold only a sample
    QList<Recipient> recipients;

    // "pending", "fired" or "cancelled" for a message sent at a chosen time.
    QString scheduleState() const;
};

struct Template {
    qint64 id = 0;
    qint64 tenantId = 0;
    QString name;
    QString body;
    bool isActive = true;
    QDateTime createdAt;
    QDateTime updatedAt;
};

struct Contact {
    qint64 id = 0;
    qint64 tenantId = 0;
    QString name;
    QString msisdn;
    QString msisdnRaw;
    QStringList tags;
    QString gender; // "female", "male", "unknown"
    QDate birthDate;
    QString addressCountry;
    QString addressProvince;
    QDateTime optOutAt;
    QDateTime createdAt;
    QString addressDistrict;
    QString landline;
    QString sector;
};

// A bulk campaign: one text to many numbers, worked through by the clock.
struct BulkCampaign {
    qint64 id = 0;
    qint64 tenantId = 0;
    qint64 userId = 0;
    QString name;
    QString body;
    QString originator;
    QString sourceType; // "manual" or "file"
    QString status;     // "queued", "processing", "completed", "partial", "cancelled", "failed"
    qint64 totalRecipients = 0;
    qint64 sentCount = 0;
    qint64 failedCount = 0;
    int parts = 0;
    QDateTime createdAt;
    QDateTime scheduledAt;
    QDateTime startedAt;
    QDateTime finishedAt;
    QString errorText;

    bool isActive() const
    {
        return status == QLatin1String("queued") || status == QLatin1String("processing");
    }
    int percent() const
    {
        return totalRecipients < 1 ? 0 : int((sentCount + failedCount) * 100 / totalRecipients);
    }
};

// ISO 8601 in UTC with milliseconds, as every answer writes times; empty for an invalid time.
QString isoTime(const QDateTime& time);

} // namespace kalvento::demo
