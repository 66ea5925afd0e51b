/*
 * Handles reseller accounts: listing and creating children, and moving amounts to or from them.
 * The two reads return the whole body, while the three writes are send-like, pass their response
 * through record() and return nothing. After a write the caller has to read the lists again to see
 * the new state.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {
constexpr qint64 transfersPageSize = 30;
}

QCoro::Task<QJsonObject> PanelApi::getResellerChildren()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/reseller/children")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

// The five parameters are all QString and stand in a different order from the body, where name and
// slug come first. A swapped pair compiles, so check call sites by position.
QCoro::Task<void> PanelApi::createResellerChild(QString adminEmail, QString adminName, QString adminPassword,
                                                QString name, QString slug)
{
    const QJsonObject body{{"name", name},
                           {"slug", slug},
                           {"admin_name", adminName},
                           {"admin_email", adminEmail},
                           {"admin_password", adminPassword}};
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/reseller/children")), body);
    request.jsonKeyOrder = {"name", "slug", "admin_name", "admin_email", "admin_password"};
    // A retry after an unseen success would be refused as a slug already taken.
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

QCoro::Task<QJsonObject> PanelApi::getResellerTransfers(int page)
{
    // This list is paged by number, not by cursor as the SMS list is, with a fixed thirty rows
    // asked for per page.
    const QueryItems query = QueryBuilder().add("per_page", transfersPageSize).add("page", qint64(page));
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/reseller/transfers")), query);
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return wholeBody(response);
}

// The amount comes before the child id here but after it in the body, and both are qint64.
// resellerTransfer(500, 12, kind, note) sends child_tenant_id 12 and amount 500.
QCoro::Task<void> PanelApi::resellerTransfer(qint64 amount, qint64 childTenantId, QString kind,
                                             std::optional<QString> note)
{
    QJsonObject body{{"child_tenant_id", childTenantId}, {"amount", amount}, {"kind", kind}};
    if (note && !note->isEmpty())
        body.insert("note", *note);
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/reseller/transfers")), body);
    request.jsonKeyOrder = {"child_tenant_id", "amount", "kind", "note"};
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

QCoro::Task<void> PanelApi::resellerReverseTransfer(qint64 id)
{
    // The id alone names the transfer to reverse; the POST carries an empty JSON object.
    ApiRequest request = ApiRequest::post(
        withId(panelPath(QStringLiteral("/reseller/transfers")), id, QStringLiteral("reverse")),
        QJsonObject());
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

} // namespace kalvento
