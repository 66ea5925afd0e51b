/*
 * Answers the panel's questions about a tenant's SMS credit: the current balance and the paged
 * ledger history. Both handlers work on the tenant in the route context, which must be set before
 * they run, and neither changes anything.
 */
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"

namespace kalvento::demo {
namespace {

class BalanceRoutes {
public:
    explicit BalanceRoutes(DemoService& service) : m_service(service) {}

    HttpReply balance(RouteContext& ctx)
    {
        const Tenant& t = *ctx.tenant;
        const QJsonObject record{{"balance", t.balance},
                                 {"reserved", t.reserved},
                                 {"available", t.available()},
                                 {"unit", "SMS"},
                                 {"stats", QJsonObject{{"lifetime_topup", t.lifetimeTopup}}}};
        // Read whole by the client; `data` repeats the record for callers that unwrap it.
        QJsonObject body = record;
        body.insert("data", record);
        return jsonReply(200, body);
    }

    HttpReply history(RouteContext& ctx)
    {
        QJsonObject errors;
        const auto page = readPageRequest(ctx.request, ctx.lang, &errors);
        // An empty page means the paging parameters were refused and `errors` holds the reasons.
        if (!page)
            return validationReply(ctx.lang, errors);
        // A missing parameter gives an empty string, which is passed to the ledger as it is.
        const QString reason = ctx.request.query.queryItemValue("reason", QUrl::FullyDecoded).trimmed();

        QList<ListRow> rows;
        for (const LedgerEntry& e :
             m_service.store().ledger().page(ctx.tenant->id, reason, page->before(), page->fetchLimit()))
            rows.append({e.id, e.toJson()});
        return pageReply(rows, *page);
    }

private:
    DemoService& m_service;
};

} // namespace

void addBalanceRoutes(Router& router, DemoService& service)
{
    // Both lambdas share ownership of the handler object, so it lives as long as the router keeps
    // either one. The service is held by reference and must outlive them.
    auto routes = std::make_shared<BalanceRoutes>(service);
    router.add("GET", "/v1/balance", Access::Panel, [routes](RouteContext& c) { return routes->balance(c); });
    router.add("GET", "/v1/panel/balance/history", Access::Panel,
               [routes](RouteContext& c) { return routes->history(c); });
}

} // namespace kalvento::demo
