/*
 * Serves the panel's report: it reads an optional day range from the query, turns it into periods
 * using the service's clock and returns what the builder makes for the caller's tenant, user and
 * language.
 */
#include "DemoService.h"
#include "Envelope.h"
#include "Problems.h"
#include "reports/ReportBuilder.h"

namespace kalvento::demo {
namespace {

HttpReply reports(DemoService& service, RouteContext& ctx)
{
    QJsonObject errors;
    const std::optional<QDate> from = readDayQuery(ctx.request, ctx.lang, "date_from", &errors);
    const std::optional<QDate> to = readDayQuery(ctx.request, ctx.lang, "date_to", &errors);
    // Checked after both reads, so one reply can cover both dates.
    if (!errors.isEmpty())
        return validationReply(ctx.lang, errors);
    const ReportPeriods periods(from, to, service.now());
    ReportBuilder builder(service.store(), ctx.tenant->id);
    return jsonReply(200, {{"data", builder.build(periods, *ctx.user, ctx.lang)}});
}

} // namespace

void addReportRoutes(Router& router, DemoService& service)
{
    router.add("GET", "/v1/panel/reports", Access::Panel,
               [&service](RouteContext& c) { return reports(service, c); });
}

} // namespace kalvento::demo
