#pragma once

#include "Database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kalvento::demo {

// One recorded event of a tenant's account.
struct AuditEvent {
    qint64 id = 0;
    qint64 tenantId = 0;
    qint64 userId = 0;  // 0 when the service itself acted
    QString userName;   // as it was when the event happened
    QString action;     // "sms.sent", "login", ...
    QString entityType; // e.g. "App\\Models\\Contact"; empty for none
    QString entityId;   // JSON text of the id (a number or a text); empty for none
    QString ip;
    QString payload; // JSON text; empty for none
    QDateTime createdAt;
};

// Which events a list or count takes: an empty action and invalid times leave that filter out.
struct AuditFilter {
    QString action;
    QDateTime from;  // inclusive
    QDateTime until; // exclusive
};

// The audit trail: written by every route that changes something, read by the audit log.
class AuditStore {
public:
    explicit AuditStore(Database& db) : m_db(db) {}

    qint64 insert(const AuditEvent& event);
    // At most `limit` matching events below `beforeId`, newest first.
    QList<AuditEvent> page(qint64 tenantId, const AuditFilter& filter, qint64 beforeId, int limit);
    qint64 count(qint64 tenantId, const AuditFilter& filter);
    // The event types the tenant's trail holds, sorted.
    QStringList actions(qint64 tenantId);

private:
    Database& m_db;
};

} // namespace kalvento::demo
