/*
 * Serves one page of a tenant's audit log to the panel. A request passes from query checks to a
 * filter, then to the store, and each event found is turned into JSON and handed to auditEventFor,
 * which decides what this viewer sees. The reply also carries the tenant's action names, a total
 * and whether the viewer sees everything.
 */
#include "AuditMasking.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "reports/ReportPeriods.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kalvento::demo {
namespace {

// A stored JSON text back as a value; undefined for none.
QJsonValue jsonValue(const QString& text)
{
    if (text.isEmpty())
        return QJsonValue::Undefined;
    // The brackets let a bare number or string parse too, as a document's top level is expected to
    // be an array or object: 1005 becomes [1005] and comes back as a number. Text that does not
    // parse comes back as a plain string.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
    return wrapped.isArray() ? wrapped.array().first() : QJsonValue(text);
}

QJsonObject eventJson(const AuditEvent& e)
{
    QJsonObject event{{"id", e.id},
                      {"action", e.action},
                      {"user_name", e.userName.isEmpty() ? QJsonValue() : QJsonValue(e.userName)},
                      {"entity_type", e.entityType.isEmpty() ? QJsonValue() : QJsonValue(e.entityType)},
                      {"ip", e.ip.isEmpty() ? QJsonValue() : QJsonValue(e.ip)},
                      {"created_at", isoTime(e.createdAt)}};
    const QJsonValue entityId = jsonValue(e.entityId);
    if (!entityId.isUndefined())
        event.insert("entity_id", entityId);
    const QJsonValue payload = jsonValue(e.payload);
    event.insert("payload", payload.isUndefined() ? QJsonValue() : payload);
    return event;
}

HttpReply auditLogs(DemoService& service, RouteContext& ctx)
{
    QJsonObject errors;
    const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
    const std::optional<QDate> from = readDayQuery(ctx.request, ctx.lang, "date_from", &errors);
    const std::optional<QDate> to = readDayQuery(ctx.request, ctx.lang, "date_to", &errors);
    // Errors of all three readers are gathered first, so one reply names every bad parameter.
    if (!page || !errors.isEmpty())
        return validationReply(ctx.lang, errors);

    AuditFilter filter;
    filter.action = ctx.request.query.queryItemValue("action", QUrl::FullyDecoded).trimmed();
    const TimeSpan days = ReportPeriods(from, to, service.now()).range();
    filter.from = days.from;
    filter.until = days.to;

    AuditStore& audit = service.store().audit();
    const User& viewer = *ctx.user;
    QList<ListRow> rows;
    for (const AuditEvent& e : audit.page(ctx.tenant->id, filter, page->before(), page->fetchLimit()))
        rows.append({e.id, auditEventFor(viewer, eventJson(e))});
    // The total counts what the filter matches, without the page's cursor or limit.
    return pageReply(rows, *page,
                     {{"meta", QJsonObject{{"can_see_full", canSeeFullAudit(viewer)}}},
                      {"actions", QJsonArray::fromStringList(audit.actions(ctx.tenant->id))},
                      {"stats", QJsonObject{{"total", audit.count(ctx.tenant->id, filter)}}}});
}

} // namespace

void addAuditRoutes(Router& router, DemoService& service)
{
    router.add("GET", "/v1/panel/audit-logs", Access::Panel,
               [&service](RouteContext& c) { return auditLogs(service, c); });
}

} // namespace kalvento::demo
