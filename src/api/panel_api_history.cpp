/*
 * Reads the SMS history: a cursor-paged list and the detail of one message. The list asks /v1/sms
 * directly, while the detail goes through panelPath(), so the two do not share a path helper.
 */
#include "PanelApi.h"

namespace kalvento {

QCoro::Task<ListPage> PanelApi::listSms(std::optional<QString> cursor, std::optional<QString> status)
{
    const QueryItems query =
        QueryBuilder().add("cursor", cursor).add("status", status).add("per_page", smsPageSize);
    ApiRequest request = ApiRequest::get(QStringLiteral("/v1/sms"), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return listPage(response);
}

QCoro::Task<QJsonObject> PanelApi::getSmsDetail(qint64 id)
{
    ApiRequest request = ApiRequest::get(withId(panelPath(QStringLiteral("/sms")), id));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

} // namespace kalvento
