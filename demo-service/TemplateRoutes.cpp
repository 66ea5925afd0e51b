/*
 * Serves the panel's routes for listing, creating, updating and deleting message templates, each
 * call scoped to the tenant in the request context. Create and update share one validator, which
 * fills a Template from the JSON body and gathers field errors; the template is stamped, stored
 * and audited only when there are none. Replies combine the stored fields with the SMS encoding,
 * part count and variables, which are worked out from the body each time.
 */
#include "Audit.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "SmsParts.h"
#include "TemplateVariables.h"

#include <QJsonArray>

namespace kalvento::demo {
namespace {

// Both limits are compared with QString::size(), which counts UTF-16 code units, so an emoji
// outside the basic plane uses up two.
constexpr int maxNameLength = 100;
constexpr int maxBodyLength = 1530;

QJsonObject templateJson(const Template& t)
{
    const SmsMetrics metrics = measureSms(t.body);
    return {{"id", t.id},
            {"name", t.name},
            {"body", t.body},
            {"is_active", t.isActive},
            {"encoding", encodingName(metrics.encoding)},
            {"parts", metrics.parts},
            {"variables", QJsonArray::fromStringList(templateVariables(t.body))},
            {"created_at", isoTime(t.createdAt)},
            {"updated_at", isoTime(t.updatedAt)}};
}

class TemplateRoutes {
public:
    explicit TemplateRoutes(DemoService& service) : m_service(service) {}

    HttpReply list(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        if (!page)
            return validationReply(ctx.lang, errors);
        const QUrlQuery& query = ctx.request.query;
        const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
        const QString activeText = query.queryItemValue("active", QUrl::FullyDecoded).trimmed().toLower();
        // Three states: unset means the caller asked for no filter, true and false ask for one
        // kind. A missing or blank parameter leaves it unset, while an unknown word is refused
        // instead of being ignored.
        std::optional<bool> active;
        if (activeText == QLatin1String("active") || activeText == QLatin1String("1") ||
            activeText == QLatin1String("true"))
            active = true;
        else if (activeText == QLatin1String("inactive") || activeText == QLatin1String("0") ||
                 activeText == QLatin1String("false"))
            active = false;
        else if (!activeText.isEmpty())
            return validationReply(ctx.lang, {{"active", QJsonArray{demoText(ctx.lang, "statusInvalid")}}});

        TemplateStore& templates = m_service.store().templates();
        QList<ListRow> rows;
        for (const Template& t :
             templates.page(ctx.tenant->id, search, active, page->before(), page->fetchLimit()))
            rows.append({t.id, templateJson(t)});
        // The counts take only the tenant, so the stats stay the same whatever search, filter or
        // page was asked for.
        const TemplateStore::Counts counts = templates.counts(ctx.tenant->id);
        const QJsonObject stats{
            {"total", counts.total}, {"active", counts.active}, {"inactive", counts.total - counts.active}};
        return pageReply(rows, *page, {{"stats", stats}});
    }

    HttpReply create(RouteContext& ctx)
    {
        Template t;
        // Must be set before read(), which uses the tenant to look for a name already taken.
        t.tenantId = ctx.tenant->id;
        if (const auto errors = read(ctx, &t); !errors.isEmpty())
            return validationReply(ctx.lang, errors);
        // One reading of the clock for both fields, so a new template starts with equal times.
        t.createdAt = t.updatedAt = m_service.now();
        // The id comes from the insert, and both the audit entry and the reply need it.
        t.id = m_service.store().templates().insert(t);
        recordAudit(m_service, ctx,
                    {"template.created", auditEntity::smsTemplate, t.id, QJsonObject{{"name", t.name}}});
        return dataReply(templateJson(t), 201);
    }

    HttpReply update(RouteContext& ctx)
    {
        // The lookup takes tenant and id together, so an id that is not found for this tenant ends
        // in NotFound.
        std::optional<Template> t =
            m_service.store().templates().find(ctx.tenant->id, ctx.captures[0].toLongLong());
        if (!t)
            return problemReply(ctx.lang, Problem::NotFound);
        // This works on a local copy, so a failed validation leaves the stored template as it was.
        // All three fields are overwritten: an update is a full replacement, and leaving out
        // is_active makes the template active again.
        if (const auto errors = read(ctx, &*t); !errors.isEmpty())
            return validationReply(ctx.lang, errors);
        t->updatedAt = m_service.now();
        m_service.store().templates().update(*t);
        recordAudit(m_service, ctx,
                    {"template.updated", auditEntity::smsTemplate, t->id, QJsonObject{{"name", t->name}}});
        return dataReply(templateJson(*t));
    }

    HttpReply remove(RouteContext& ctx)
    {
        const qint64 id = ctx.captures[0].toLongLong();
        // A false result means nothing was deleted, so the audit entry below is written only for a
        // real removal.
        if (!m_service.store().templates().remove(ctx.tenant->id, id))
            return problemReply(ctx.lang, Problem::NotFound);
        recordAudit(m_service, ctx, {"template.deleted", auditEntity::smsTemplate, id});
        return dataReply({{"id", id}, {"deleted", true}});
    }

private:
    // Reads name, body and is_active into the template; the field errors, empty when all is well.
    QJsonObject read(RouteContext& ctx, Template* t)
    {
        QJsonObject errors;
        const Lang lang = ctx.lang;
        const QJsonValue name = ctx.json.value("name");
        // A value that is not a string turns into an empty one here, hence the separate isString()
        // test. The name is stored trimmed, so "  Promo " is checked and saved as "Promo".
        t->name = name.toString().trimmed();
        // The chain gives at most one error per field, and the store is queried only for a name
        // that has passed the cheaper checks.
        if (!name.isString() || t->name.isEmpty())
            errors.insert("name", QJsonArray{demoText(lang, "fieldRequired")});
        else if (t->name.size() > maxNameLength)
            errors.insert("name", QJsonArray{demoText(lang, "fieldTooLong").arg(maxNameLength)});
        else if (m_service.store().templates().nameTaken(t->tenantId, t->name, t->id))
            errors.insert("name", QJsonArray{demoText(lang, "templateNameTaken")});

        const QJsonValue body = ctx.json.value("body");
        // Unlike the name, the body keeps its outer blanks; trimming serves only to refuse a body
        // made of nothing else, and the length check counts them.
        t->body = body.toString();
        if (!body.isString() || t->body.trimmed().isEmpty())
            errors.insert("body", QJsonArray{demoText(lang, "bodyRequired")});
        else if (t->body.size() > maxBodyLength)
            errors.insert("body", QJsonArray{demoText(lang, "fieldTooLong").arg(maxBodyLength)});

        const QJsonValue active = ctx.json.value("is_active");
        // A missing flag is accepted and falls back to true below. An explicit null is not
        // undefined, so it is refused like any other value that is not a bool.
        if (!active.isUndefined() && !active.isBool())
            errors.insert("is_active", QJsonArray{demoText(lang, "fieldFlag")});
        t->isActive = active.toBool(true);
        return errors;
    }

    DemoService& m_service;
};

} // namespace

void addTemplateRoutes(Router& router, DemoService& service)
{
    // Each handler holds a copy of this pointer, so the object lives as long as any of the routes.
    // It keeps only a reference to the service, which must outlive them.
    auto routes = std::make_shared<TemplateRoutes>(service);
    router.add("GET", "/v1/panel/templates", Access::Panel,
               [routes](RouteContext& c) { return routes->list(c); });
    router.add("POST", "/v1/panel/templates", Access::Panel,
               [routes](RouteContext& c) { return routes->create(c); });
    // Eighteen digits always fit a qint64, whose maximum has nineteen, so toLongLong() in the
    // handlers cannot overflow.
    router.add("PUT", "/v1/panel/templates/([0-9]{1,18})", Access::Panel,
               [routes](RouteContext& c) { return routes->update(c); });
    router.add("DELETE", "/v1/panel/templates/([0-9]{1,18})", Access::Panel,
               [routes](RouteContext& c) { return routes->remove(c); });
}

} // namespace kalvento::demo
