/*
 * Lists, changes and cancels messages waiting to be sent. The three calls share one base path, and
 * change and cancel add the message id to it. Only the cancel is marked send-like.
 */
#include "ApiDates.h"
#include "PanelApi.h"

namespace kalvento {

namespace {
QString scheduledPath()
{
    return panelPath(QStringLiteral("/scheduled-messages"));
}
} // namespace

QCoro::Task<QJsonObject> PanelApi::listScheduledMessages(std::optional<QString> cursor,
                                                         std::optional<QString> status)
{
    // An empty status is dropped here through addNonEmpty(), whereas listSms() passes it to add().
    const QueryItems query =
        QueryBuilder().add("cursor", cursor).addNonEmpty("status", status).add("per_page", scheduledPageSize);
    ApiRequest request = ApiRequest::get(scheduledPath(), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

QCoro::Task<QJsonObject> PanelApi::updateScheduledMessage(qint64 id, std::optional<QString> body,
                                                          std::optional<QDateTime> runAt)
{
    // Only what the caller gives goes into the PATCH. A new time with an empty body sends run_at
    // alone, so a text cannot be blanked this way; with neither value the object is empty and is
    // still sent.
    QJsonObject json;
    if (runAt)
        json.insert("run_at", apiInstant(*runAt));
    if (body && !body->isEmpty())
        json.insert("body", *body);
    ApiRequest request = ApiRequest::patch(withId(scheduledPath(), id), json);
    request.jsonKeyOrder = {"run_at", "body"};
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::cancelScheduledMessage(qint64 id)
{
    ApiRequest request = ApiRequest::del(withId(scheduledPath(), id));
    // Gives credit back: a broken connection must not read as "nothing happened".
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

} // namespace kalvento
