/*
 * Lists, creates, changes and deletes contacts through the panel API. Both list calls build their
 * request in one helper, so the same arguments give the same query, and they differ only in how
 * the response is read. Create and update pass the caller's JSON on unchanged.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {

// The cursor goes through add() while the three filters go through addNonEmpty(). A new filter
// belongs here, so that both list calls gain it together.
ApiRequest contactListRequest(int perPage, const QString& search, const std::optional<QString>& cursor,
                              const std::optional<QString>& status, const std::optional<QString>& gender)
{
    const QueryItems query = QueryBuilder()
                                 .add("per_page", qint64(perPage))
                                 .add("cursor", cursor)
                                 .addNonEmpty("search", search)
                                 .addNonEmpty("status", status)
                                 .addNonEmpty("gender", gender);
    return ApiRequest::get(panelPath(QStringLiteral("/contacts")), query);
}

// The number is written as plain digits without grouping, so id 1234 gives /contacts/1234.
QString contactPath(qint64 id)
{
    return panelPath(QStringLiteral("/contacts/%1").arg(id));
}

} // namespace

QCoro::Task<QJsonObject> PanelApi::listContactsRaw(int perPage, QString search, std::optional<QString> cursor,
                                                   std::optional<QString> status,
                                                   std::optional<QString> gender)
{
    ApiRequest request = contactListRequest(perPage, search, cursor, status, gender);
    const ApiResponse response = co_await _client->send(std::move(request));
    // Hands back the body as a whole, for callers that need more than the rows of a ListPage.
    co_return wholeBody(response);
}

QCoro::Task<ListPage> PanelApi::listContacts(int perPage, QString search, std::optional<QString> cursor,
                                             std::optional<QString> status, std::optional<QString> gender)
{
    ApiRequest request = contactListRequest(perPage, search, cursor, status, gender);
    const ApiResponse response = co_await _client->send(std::move(request));
    // Asks for the rows explicitly, unlike listSms(), which leaves that argument at its default.
    co_return listPage(response, ListPage::Rows::required);
}

QCoro::Task<QJsonObject> PanelApi::createContact(QJsonObject body)
{
    // The body is not checked and no key order is set, so the field names are the caller's
    // responsibility.
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/contacts")), body);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::updateContact(qint64 id, QJsonObject body)
{
    ApiRequest request = ApiRequest::put(contactPath(id), body);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<void> PanelApi::deleteContact(qint64 id)
{
    ApiRequest request = ApiRequest::del(contactPath(id));
    co_await _client->send(std::move(request));
}

} // namespace kalvento
