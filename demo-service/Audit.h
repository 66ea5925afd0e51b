#pragma once

#include "HttpTypes.h"
#include "store/Records.h"

#include <QJsonValue>
#include <QString>

namespace kalvento::demo {

class DemoService;
struct RouteContext;

// The kinds of record an event concerns, named the way the service's own models are.
namespace auditEntity {
inline constexpr auto user = "App\\Models\\User";
inline constexpr auto message = "App\\Models\\Message";
inline constexpr auto bulkCampaign = "App\\Models\\BulkCampaign";
inline constexpr auto contact = "App\\Models\\Contact";
inline constexpr auto smsTemplate = "App\\Models\\Template";
inline constexpr auto tenant = "App\\Models\\Tenant";
} // namespace auditEntity

// What happened: the event type of the audit table ("sms.sent", "login", ...), the record concerned
// (none: empty type, undefined id) and any details worth keeping.
struct AuditEntry {
    QString action;
    QString entityType;
    QJsonValue entityId = QJsonValue::Undefined;
    QJsonValue payload = QJsonValue::Undefined;
};

// Adds `entry` to the actor's tenant's trail, dated by the service's clock, from the request's peer.
// Called by every route that changes something, inside the route's transaction.
void recordAudit(DemoService& service, const HttpRequest& request, const User& actor,
                 const AuditEntry& entry);
// The same, done by the signed-in user of the route.
void recordAudit(DemoService& service, const RouteContext& ctx, const AuditEntry& entry);

} // namespace kalvento::demo
