/*
 * Lets a panel user list, edit and cancel the tenant's scheduled messages, and keeps the credit
 * held for a message in step with its cost. Editing and cancelling both begin with pending(),
 * which lets through only a message that still waits; when it yields nothing, missingOrDone()
 * picks the error. The handlers dereference the user and tenant of the route context without a
 * test, so their routes need an access level that fills both.
 */
#include "Audit.h"
#include "DemoService.h"
#include "Envelope.h"
#include "Masking.h"
#include "Problems.h"
#include "SmsParts.h"

#include <QJsonArray>

namespace kalvento::demo {
namespace {

constexpr int sampleSize = 3;
constexpr qint64 maxRunAheadDays = 365;

// Every recipient in m ends up in the sample, so the caller has to limit the list beforehand.
QJsonObject scheduledJson(const Message& m, const User& viewer)
{
    QJsonArray sample;
    for (const Recipient& r : m.recipients)
        sample.append(shownNumber(viewer, r.msisdn));
    return {{"id", m.id},
            {"status", m.scheduleState()},
            {"run_at", isoTime(m.scheduledAt)},
            {"body", m.body},
            {"originator", m.originator},
            {"recipients_count", m.recipientsCount},
            {"parts_count", m.parts},
            {"recipients_sample", sample},
            {"created_at", isoTime(m.createdAt)}};
}

class ScheduledRoutes {
public:
    explicit ScheduledRoutes(DemoService& service) : m_service(service) {}

    HttpReply list(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        if (!page)
            return validationReply(ctx.lang, errors);
        const QString state = ctx.request.query.queryItemValue("status", QUrl::FullyDecoded).trimmed();
        static const QStringList states{"pending", "fired", "cancelled"};
        // An empty status passes and goes to the store as it is; other text must match one of the
        // states exactly, lower case included.
        if (!state.isEmpty() && !states.contains(state))
            return validationReply(ctx.lang, {{"status", QJsonArray{demoText(ctx.lang, "statusInvalid")}}});

        MessageStore& messages = m_service.store().messages();
        QList<ListRow> rows;
        for (const Message& m :
             messages.scheduledPage(ctx.tenant->id, state, page->before(), page->fetchLimit(), sampleSize))
            rows.append({m.id, scheduledJson(m, *ctx.user)});
        // The counts take the tenant but not the status filter, so the stats do not follow the
        // filter.
        const MessageStore::ScheduleCounts counts = messages.scheduleCounts(ctx.tenant->id);
        const QJsonObject stats{{"total", counts.pending + counts.fired + counts.cancelled},
                                {"pending", counts.pending},
                                {"fired", counts.fired},
                                {"cancelled", counts.cancelled}};
        return pageReply(rows, *page, {{"stats", stats}});
    }

    // A field missing from the JSON keeps its stored value, while a null is refused. All errors
    // are gathered before the first write.
    HttpReply update(RouteContext& ctx)
    {
        std::optional<Message> m = pending(ctx);
        if (!m)
            return missingOrDone(ctx);

        const QDateTime now = m_service.now();
        QJsonObject errors;
        QString body = m->body;
        const QJsonValue newBody = ctx.json.value("body");
        if (!newBody.isUndefined()) {
            if (!newBody.isString() || newBody.toString().trimmed().isEmpty())
                errors.insert("body", QJsonArray{demoText(ctx.lang, "bodyRequired")});
            else
                body = newBody.toString();
        }
        // Runs after a refused body too: body then still holds the stored text.
        const SmsMetrics metrics = measureSms(body);
        if (metrics.tooLong)
            errors.insert(
                "body",
                QJsonArray{demoText(ctx.lang, "bodyTooLong").arg(SmsLimits::maxParts).arg(metrics.parts)});
        QDateTime runAt = m->scheduledAt;
        const QJsonValue newRunAt = ctx.json.value("run_at");
        if (!newRunAt.isUndefined()) {
            // A value that is not a string reads as empty text and so gives an invalid time. A
            // time without an offset is taken as local time.
            runAt = QDateTime::fromString(newRunAt.toString().trimmed(), Qt::ISODateWithMs);
            if (!newRunAt.isString() || !runAt.isValid())
                errors.insert("run_at", QJsonArray{demoText(ctx.lang, "scheduledAtInvalid")});
            else if (runAt <= now)
                errors.insert("run_at", QJsonArray{demoText(ctx.lang, "scheduledAtPast")});
            else if (runAt > now.addDays(maxRunAheadDays))
                errors.insert("run_at",
                              QJsonArray{demoText(ctx.lang, "scheduledAtTooFar").arg(maxRunAheadDays)});
        }
        if (!errors.isEmpty())
            return validationReply(ctx.lang, errors);

        // A longer text holds more credit: the difference is held or given back.
        const qint64 cost = neededCredit(metrics.parts, m->recipientsCount);
        const QString note = QStringLiteral("SMS #%1").arg(m->id);
        CreditLedger& ledger = m_service.store().ledger();
        if (cost > m->cost) {
            const Tenant& tenant = *ctx.tenant;
            // Only the difference has to be free, since the old cost is already held: going from
            // 40 to 60 credits needs 20 available, not 60.
            if (cost - m->cost > tenant.available())
                return problemReply(ctx.lang, Problem::InsufficientBalance,
                                    {{"detail", demoText(ctx.lang, "insufficientBalance")
                                                    .arg(tenant.available())
                                                    .arg(cost - m->cost)}});
            ledger.reserve(tenant.id, cost - m->cost, note, now);
        } else if (cost < m->cost) {
            ledger.release(ctx.tenant->id, m->cost - cost, note, now);
        }
        const QString encoding =
            metrics.encoding == SmsEncoding::Gsm7 ? QStringLiteral("GSM7") : QStringLiteral("UCS2");
        // The cost stored here is what a later edit compares with and what a cancel releases, so
        // it must equal the amount now held.
        m_service.store().messages().updateScheduled(m->id, body, encoding, metrics.parts, cost, runAt);
        Message updated = *m_service.store().messages().find(ctx.tenant->id, m->id);
        // find() is given no limit for the recipients, so the list is cut to the sample size here.
        updated.recipients = updated.recipients.mid(0, sampleSize);
        return dataReply(scheduledJson(updated, *ctx.user));
    }

    HttpReply cancel(RouteContext& ctx)
    {
        const std::optional<Message> m = pending(ctx);
        if (!m)
            return missingOrDone(ctx);
        // Once the status has changed, a repeated DELETE stops at pending(), so the same credit is
        // not released twice.
        m_service.store().messages().setStatus(m->id, QStringLiteral("cancelled"));
        const Credit after = m_service.store().ledger().release(
            ctx.tenant->id, m->cost, QStringLiteral("SMS #%1").arg(m->id), m_service.now());
        recordAudit(m_service, ctx,
                    {"scheduled_message.cancelled", auditEntity::message, m->id,
                     QJsonObject{{"released_credits", m->cost}}});
        return dataReply({{"id", m->id},
                          {"status", "cancelled"},
                          {"released_credits", m->cost},
                          {"available", after.available()}});
    }

private:
    std::optional<Message> pending(RouteContext& ctx)
    {
        // The route patterns admit 1 to 18 digits, and a qint64 holds any 18-digit number, so the
        // conversion cannot overflow.
        std::optional<Message> m =
            m_service.store().messages().find(ctx.tenant->id, ctx.captures[0].toLongLong());
        if (!m || m->status != QLatin1String("scheduled"))
            return std::nullopt;
        return m;
    }

    // Looks the message up again, because pending() gives the same empty result for both cases. A
    // message that never had a schedule time counts as not found; one that is no longer waiting
    // gets NotPending.
    HttpReply missingOrDone(RouteContext& ctx)
    {
        const std::optional<Message> m =
            m_service.store().messages().find(ctx.tenant->id, ctx.captures[0].toLongLong());
        if (!m || !m->scheduledAt.isValid())
            return problemReply(ctx.lang, Problem::NotFound);
        return problemReply(ctx.lang, Problem::NotPending);
    }

    DemoService& m_service;
};

} // namespace

void addScheduledRoutes(Router& router, DemoService& service)
{
    // The lambdas share ownership, so the handler object lives as long as the routes. The service
    // is held by reference and must outlive them.
    auto routes = std::make_shared<ScheduledRoutes>(service);
    router.add("GET", "/v1/panel/scheduled-messages", Access::Panel,
               [routes](RouteContext& c) { return routes->list(c); });
    router.add("PATCH", "/v1/panel/scheduled-messages/([0-9]{1,18})", Access::Panel,
               [routes](RouteContext& c) { return routes->update(c); });
    router.add("DELETE", "/v1/panel/scheduled-messages/([0-9]{1,18})", Access::Panel,
               [routes](RouteContext& c) { return routes->cancel(c); });
}

} // namespace kalvento::demo
