/*
 * Reads and writes the account settings: profile, password, KVKK revocation and the balance alert.
 * Void updates still pass their response through record() and drop the result. Calls whose blind
 * repetition would be refused, filed twice or send another e-mail are marked send-like; the
 * profile and alert updates simply put the given values again.
 */
#include "PanelApi.h"

namespace kalvento {

QCoro::Task<QJsonObject> PanelApi::getSettings()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/settings")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<void> PanelApi::updateProfile(std::optional<QString> defaultOriginator, QString name,
                                          std::optional<QString> tenantName,
                                          std::optional<QString> webhookUrl)
{
    QJsonObject body{{"name", name}};
    // Tests only for presence, not for emptiness as most optional fields elsewhere do. A
    // webhookUrl of "" is sent as an empty text, while nullopt leaves the key out, so callers must
    // keep the two apart.
    if (tenantName)
        body.insert("tenant_name", *tenantName);
    if (defaultOriginator)
        body.insert("default_originator", *defaultOriginator);
    if (webhookUrl)
        body.insert("webhook_url", *webhookUrl);
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/settings/profile")), body);
    request.jsonKeyOrder = {"name", "tenant_name", "default_originator", "webhook_url"};
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

QCoro::Task<void> PanelApi::updatePassword(QString current, QString newPassword, QString confirmation)
{
    // The new password and its confirmation are not compared here; both go out as given.
    const QJsonObject body{{"current_password", current},
                           {"new_password", newPassword},
                           {"new_password_confirmation", confirmation}};
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/settings/password")), body);
    request.jsonKeyOrder = {"current_password", "new_password", "new_password_confirmation"};
    // A retry after an unseen success would be refused as a wrong current password.
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

QCoro::Task<QJsonObject> PanelApi::requestKvkkRevoke(std::optional<QString> reason)
{
    // With no reason the object stays empty, and the request is posted all the same.
    QJsonObject body;
    if (reason && !reason->isEmpty())
        body.insert("reason", *reason);
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/settings/kvkk-revoke")), body);
    // A withdrawal that may have reached the service is not to be filed twice.
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::getBalanceAlert()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/balance-alert")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<void> PanelApi::updateBalanceAlert(QStringList emails, QList<qint64> thresholds)
{
    // The numbers are appended one by one, because QJsonArray has a ready conversion for string
    // lists but not for a list of qint64. Order and duplicates are kept, and an empty list is sent
    // as [].
    QJsonArray thresholdList;
    for (qint64 threshold : thresholds)
        thresholdList.append(threshold);
    const QJsonObject body{{"thresholds", thresholdList}, {"emails", QJsonArray::fromStringList(emails)}};
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/balance-alert")), body);
    request.jsonKeyOrder = {"thresholds", "emails"};
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

QCoro::Task<void> PanelApi::testBalanceAlert()
{
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/balance-alert/test")));
    // It sends an e-mail.
    request.sendLike = true;
    const ApiResponse response = co_await _client->send(std::move(request));
    record(response);
}

} // namespace kalvento
