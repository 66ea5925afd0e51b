#include "Audit.h"

#include "DemoService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalvento::demo {

namespace {
// A JSON value as compact text; empty for none.
QString jsonText(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    // QJsonDocument holds only arrays and objects: wrap scalars and take them back out.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}
} // namespace

void recordAudit(DemoService& service, const HttpRequest& request, const User& actor, const AuditEntry& entry)
{
    AuditEvent event;
    event.tenantId = actor.tenantId;
    event.userId = actor.id;
    event.userName = actor.name;
    event.action = entry.action;
    event.entityType = entry.entityType;
    event.entityId = jsonText(entry.entityId);
    event.ip = request.peer.isNull() ? QString() : request.peer.toString();
    event.payload = jsonText(entry.payload);
    event.createdAt = service.now();
    service.store().audit().insert(event);
}

void recordAudit(DemoService& service, const RouteContext& ctx, const AuditEntry& entry)
{
    if (ctx.user)
        recordAudit(service, ctx.request, *ctx.user, entry);
}

} // namespace kalvento::demo
