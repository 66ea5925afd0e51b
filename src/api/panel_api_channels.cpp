/*
 * Turns channel operations into panel requests: messages to a recipient, reads and updates of
 * channel settings, and the WhatsApp QR steps. A method builds its path and JSON, waits for the
 * shared client's send() and hands the response to record(), or drops it for the QR start and
 * stop. The three message calls share one builder that marks them as send-like; the settings
 * updates are plain PUTs. Parameters are taken by value because a suspended coroutine can outlive
 * the caller's arguments.
 */
#include "PanelApi.h"

namespace kalvento {

namespace {

// Only the channel goes through segment(); the action is appended as it stands, so callers pass
// fixed literals. Channel "whatsapp" with action "send-media" ends in
// /channels/whatsapp/send-media, and with no action in /channels/whatsapp.
QString channelPath(const QString& channel, const QString& action = QString())
{
    QString path = panelPath(QStringLiteral("/channels/")) + segment(channel);
    if (!action.isEmpty())
        path += QLatin1Char('/') + action;
    return path;
}

// Both nullopt and "" leave the key out of the body, so an unfilled optional field is absent
// rather than blank. A text of spaces counts as filled and is inserted.
void putNonEmpty(QJsonObject& body, const QString& key, const std::optional<QString>& value)
{
    if (value && !value->isEmpty())
        body.insert(key, *value);
}

// A message to a person: it goes out once, and a broken connection afterwards means "maybe sent".
ApiRequest sendRequest(const QString& path, const QJsonObject& body, QStringList keyOrder)
{
    ApiRequest request = ApiRequest::post(path, body);
    // QJsonObject does not keep insertion order, so the wanted order travels beside the body.
    request.jsonKeyOrder = std::move(keyOrder);
    request.sendLike = true;
    return request;
}

} // namespace

QCoro::Task<QJsonObject> PanelApi::getChannelInfo(QString channel)
{
    ApiRequest request = ApiRequest::get(channelPath(channel));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

// The recipient and body are inserted even when empty; only the template fields are checked. They
// are checked one by one, so a language can go out without a name.
QCoro::Task<QJsonObject> PanelApi::sendChannelMessage(QString channel, QString recipient, QString body,
                                                      std::optional<QString> templateName,
                                                      std::optional<QString> templateLanguage)
{
    QJsonObject json{{"recipient", recipient}, {"body", body}};
    putNonEmpty(json, QStringLiteral("template_name"), templateName);
    putNonEmpty(json, QStringLiteral("template_language"), templateLanguage);
    ApiRequest request = sendRequest(channelPath(channel, QStringLiteral("send")), json,
                                     {"recipient", "body", "template_name", "template_language"});
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::sendChannelMedia(QString channel, QString recipient, QString type,
                                                    QString url, std::optional<QString> caption,
                                                    std::optional<QString> filename)
{
    // No file content is uploaded here: the body carries the media's url and its type, and the
    // caption and filename only when filled.
    QJsonObject json{{"recipient", recipient}, {"type", type}, {"url", url}};
    putNonEmpty(json, QStringLiteral("caption"), caption);
    putNonEmpty(json, QStringLiteral("filename"), filename);
    ApiRequest request = sendRequest(channelPath(channel, QStringLiteral("send-media")), json,
                                     {"recipient", "type", "url", "caption", "filename"});
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

// Nothing here ties the optional parts to type, so the caller picks those that fit it. Two
// buttons, an empty sections array and no optional texts give a body of recipient, body, type and
// buttons, with no empty "sections" array.
QCoro::Task<QJsonObject> PanelApi::sendChannelInteractive(QString channel, QString recipient, QString body,
                                                          QString type, std::optional<QString> header,
                                                          std::optional<QString> footer, QJsonArray buttons,
                                                          std::optional<QString> buttonText,
                                                          QJsonArray sections)
{
    QJsonObject json{{"recipient", recipient}, {"body", body}, {"type", type}};
    putNonEmpty(json, QStringLiteral("header"), header);
    putNonEmpty(json, QStringLiteral("footer"), footer);
    if (!buttons.isEmpty())
        json.insert("buttons", buttons);
    putNonEmpty(json, QStringLiteral("button_text"), buttonText);
    if (!sections.isEmpty())
        json.insert("sections", sections);
    // The order list names the optional keys too, even when the body lacks them. Keep it in step
    // with the inserts above when a field is added.
    ApiRequest request =
        sendRequest(channelPath(channel, QStringLiteral("send-interactive")), json,
                    {"recipient", "body", "type", "header", "footer", "buttons", "button_text", "sections"});
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::getChannelSettings()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/channels/settings")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::updateWhatsAppSettings(QString phoneNumberId, QString businessAccountId,
                                                          std::optional<QString> accessToken)
{
    QJsonObject json{{"phone_number_id", phoneNumberId}, {"business_account_id", businessAccountId}};
    // An empty token is left out rather than sent as "", so saving the two ids alone does not send
    // a blank token.
    putNonEmpty(json, QStringLiteral("access_token"), accessToken);
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/channels/settings/whatsapp")), json);
    request.jsonKeyOrder = {"phone_number_id", "business_account_id", "access_token"};
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::updateTelegramSettings(std::optional<QString> botToken,
                                                          QString defaultChatId)
{
    // The chat id is sent even when empty, unlike the token, so clearing it does reach the
    // service.
    QJsonObject json{{"default_chat_id", defaultChatId}};
    putNonEmpty(json, QStringLiteral("bot_token"), botToken);
    ApiRequest request = ApiRequest::put(panelPath(QStringLiteral("/channels/settings/telegram")), json);
    request.jsonKeyOrder = {"bot_token", "default_chat_id"};
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

QCoro::Task<QJsonObject> PanelApi::whatsAppQrStatus()
{
    ApiRequest request = ApiRequest::get(panelPath(QStringLiteral("/channels/whatsapp/qr/status")));
    const ApiResponse response = co_await _client->send(std::move(request));
    co_return record(response);
}

// The response is not read, so a finished task says only that send() completed. The QR state has
// to be asked for with whatsAppQrStatus().
QCoro::Task<void> PanelApi::whatsAppQrStart()
{
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/channels/whatsapp/qr/start")));
    co_await _client->send(std::move(request));
}

QCoro::Task<void> PanelApi::whatsAppQrStop()
{
    ApiRequest request = ApiRequest::post(panelPath(QStringLiteral("/channels/whatsapp/qr/stop")));
    co_await _client->send(std::move(request));
}

} // namespace kalvento
