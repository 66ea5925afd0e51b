/*
 * Fetches the audit log one page at a time, asking for 50 entries and filtering by action and date
 * range. The answer comes back as its whole body, not as a ListPage, so the caller reads the rows
 * and the next cursor out of it and passes that cursor back in.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {
constexpr qint64 auditPageSize = 50;
}

QCoro::Task<QJsonObject> PanelApi::listAuditLogs(std::optional<QString> action, std::optional<QString> cursor,
                                                 std::optional<QString> dateFrom,
                                                 std::optional<QString> dateTo)
{
    const QueryItems query = QueryBuilder()
                                 .add("cursor", cursor)
                                 .addNonEmpty("action", action)
                                 .addNonEmpty("date_from", dateFrom)
                                 .addNonEmpty("date_to", dateTo)
                                 .add("per_page", auditPageSize);
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/audit-logs")), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

} // namespace kalvento
