/*
 * Answers the two message history requests: a filtered, paged list and one message with its
 * recipients. Both handlers read the store with the tenant of the request and build their common
 * members through messageJson, where numbers are masked according to the viewer's role. They need
 * ctx.tenant and ctx.user to be set.
 */
#include "DemoService.h"
#include "Envelope.h"
#include "Masking.h"
#include "Problems.h"

#include <QJsonArray>

namespace kalvento::demo {
namespace {

constexpr int listSampleSize = 3;

// The values the list's status filter accepts. "scheduled" is not among them, and detail answers
// such a message as not found.
const QStringList& historyStatuses()
{
    static const QStringList statuses{"queued", "sending", "sent",     "delivered",
                                      "failed", "expired", "cancelled"};
    return statuses;
}

QJsonValue timeOrNull(const QDateTime& time)
{
    return time.isValid() ? QJsonValue(isoTime(time)) : QJsonValue();
}

QJsonObject messageJson(const Message& m, const User& viewer)
{
    QJsonArray sample;
    // Takes every recipient the message carries, so the caller sets the size of the sample by how
    // many it loads.
    for (const Recipient& r : m.recipients)
        sample.append(shownNumber(viewer, r.msisdn));
    return {{"id", m.id},
            {"originator", m.originator},
            {"body", m.body},
            {"status", m.status},
            {"parts_count", m.parts},
            {"encoding", m.encoding},
            {"recipients_count", m.recipientsCount},
            {"recipients_sample", sample},
            {"created_at", timeOrNull(m.createdAt)},
            {"scheduled_at", timeOrNull(m.scheduledAt)}};
}

class HistoryRoutes {
public:
    explicit HistoryRoutes(DemoService& service) : m_service(service) {}

    HttpReply list(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        if (!page)
            return validationReply(ctx.lang, errors);
        // Blank counts as no filter; an unknown status is refused rather than answered with an
        // empty list.
        const QString status = ctx.request.query.queryItemValue("status", QUrl::FullyDecoded).trimmed();
        if (!status.isEmpty() && !historyStatuses().contains(status))
            return validationReply(ctx.lang, {{"status", QJsonArray{demoText(ctx.lang, "statusInvalid")}}});

        QList<ListRow> rows;
        for (const Message& m : m_service.store().messages().page(ctx.tenant->id, status, page->before(),
                                                                  page->fetchLimit(), listSampleSize))
            rows.append({m.id, messageJson(m, *ctx.user)});
        return pageReply(rows, *page);
    }

    HttpReply detail(RouteContext& ctx)
    {
        // The route's pattern admits 1 to 18 digits, which always fit a qint64, so the conversion
        // can't overflow.
        const std::optional<Message> m =
            m_service.store().messages().find(ctx.tenant->id, ctx.captures[0].toLongLong());
        if (!m || m->status == QLatin1String("scheduled"))
            return problemReply(ctx.lang, Problem::NotFound);
        const User& viewer = *ctx.user;
        QJsonArray recipients;
        for (const Recipient& r : m->recipients) {
            QJsonObject recipient{{"msisdn", shownNumber(viewer, r.msisdn)}, {"status", r.status}};
            // These members appear only when they are set, so a client can't count on them in each
            // recipient.
            if (r.deliveredAt.isValid())
                recipient.insert("delivered_at", isoTime(r.deliveredAt));
            if (r.errorCode != 0)
                recipient.insert("error_code", r.errorCode);
            if (!r.errorText.isEmpty())
                recipient.insert("error_text", r.errorText);
            recipients.append(recipient);
        }
        // The copy without recipients keeps messageJson from building a sample out of the full
        // list, which is added further down under its own name.
        Message listed = *m;
        listed.recipients.clear();
        QJsonObject data = messageJson(listed, viewer);
        data.remove("recipients_sample");
        data.insert("gateway", m->gateway);
        // Credit is counted in parts; the service reports what the parts cost in lira.
        data.insert("cost", double(m->cost) * 0.15);
        data.insert("sent_at", timeOrNull(m->sentAt));
        data.insert("delivered_at", timeOrNull(m->deliveredAt));
        data.insert("recipients", recipients);
        // The flag tells the client whether the numbers are whole or masked; it comes from the
        // same role test that shownNumber uses.
        return jsonReply(
            200, {{"data", data}, {"meta", QJsonObject{{"can_see_full_msisdn", canSeeFullNumbers(viewer)}}}});
    }

private:
    DemoService& m_service;
};

} // namespace

void addHistoryRoutes(Router& router, DemoService& service)
{
    // Both handlers share one object, which lives as long as either lambda is kept. It holds the
    // service by reference, so the service must outlive the routes.
    auto routes = std::make_shared<HistoryRoutes>(service);
    router.add("GET", "/v1/sms", Access::Panel, [routes](RouteContext& c) { return routes->list(c); });
    router.add("GET", "/v1/panel/sms/([0-9]{1,18})", Access::Panel,
               [routes](RouteContext& c) { return routes->detail(c); });
}

} // namespace kalvento::demo
