/*
 * Lists, creates, updates and deletes message templates. Create and update differ only in verb and
 * path: both pass their request through one helper that fills in the body, so a new template field
 * is added in one place.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {
QString templatesPath()
{
    return panelPath(QStringLiteral("/templates"));
}

// Takes the request by value, fills it in and returns it, so it can wrap a post() or a put(). The
// update therefore sends the three fields in full, even those that did not change. Body and name
// are both texts with the flag between them, so mind their order.
ApiRequest withTemplateBody(ApiRequest request, const QString& body, bool isActive, const QString& name)
{
    request.json = QJsonObject{{"name", name}, {"body", body}, {"is_active", isActive}};
    request.jsonKeyOrder = {"name", "body", "is_active"};
    return request;
}
} // namespace

QCoro::Task<QJsonObject> PanelApi::listTemplatesRaw(qint64 perPage, std::optional<QString> cursor,
                                                    std::optional<QString> search,
                                                    std::optional<QString> active)
{
    // The active filter is a text, not a bool, so missing or empty can stand for no filter.
    const QueryItems query = QueryBuilder()
                                 .add("cursor", cursor)
                                 .addNonEmpty("search", search)
                                 .addNonEmpty("active", active)
                                 .add("per_page", perPage);
    ApiRequest request = ApiRequest::get(templatesPath(), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

QCoro::Task<QJsonObject> PanelApi::createTemplate(QString body, bool isActive, QString name)
{
    ApiRequest request = withTemplateBody(ApiRequest::post(templatesPath()), body, isActive, name);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::updateTemplate(qint64 id, QString body, bool isActive, QString name)
{
    ApiRequest request = withTemplateBody(ApiRequest::put(withId(templatesPath(), id)), body, isActive, name);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<void> PanelApi::deleteTemplate(qint64 id)
{
    ApiRequest request = ApiRequest::del(withId(templatesPath(), id));
    // The response is not read; the caller gets only completion.
    co_await _client->send(std::move(request));
}

} // namespace kalvento
