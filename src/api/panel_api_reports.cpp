/*
 * Fetches the reports for an optional date range; the dates arrive as texts and are passed on
 * without parsing or checking their order.
 */
#include "PanelApi.h"

namespace kalvento {

QCoro::Task<QJsonObject> PanelApi::getReports(std::optional<QString> dateFrom, std::optional<QString> dateTo)
{
    const QueryItems query = QueryBuilder().add("date_from", dateFrom).add("date_to", dateTo);
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/reports")), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

} // namespace kalvento
