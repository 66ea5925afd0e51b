/*
 * Reads the current balance and the history of its changes. The history comes as a ListPage of
 * rows requested 30 at a time, and its nextCursor is passed back as `cursor` to continue.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {
constexpr qint64 historyPageSize = 30;
}

QCoro::Task<QJsonObject> PanelApi::getBalance()
{
    // This path is given in full and does not go through panelPath.
    ApiRequest request = ApiRequest::get(QStringLiteral("/v1/balance"));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

QCoro::Task<ListPage> PanelApi::getBalanceHistory(std::optional<QString> reason,
                                                  std::optional<QString> cursor)
{
    const QueryItems query =
        QueryBuilder().add("cursor", cursor).addNonEmpty("reason", reason).add("per_page", historyPageSize);
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/balance/history")), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return listPage(response);
}

} // namespace kalvento
