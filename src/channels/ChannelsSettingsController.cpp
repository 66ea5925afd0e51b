/*
 * Loads the stored channel settings into the fields and saves each channel through a request of
 * its own. A load withdraws the loaded flag until its answer is in, and both saves refuse to run
 * without it. Each of the three coroutines awaits its request through attempt with its own Busy
 * member and stops there when no answer comes back. They share one result notice, so a newer
 * notice replaces the older one.
 */
#include "ChannelsSettingsController.h"

#include "JsonValues.h"
#include "PanelApi.h"

namespace kalvento {

namespace {

// A missing or null object counts as an empty one.
QJsonObject objectOf(const QJsonObject& parent, const char* key)
{
    // toObject() gives an empty object for a value of any other type too, so a lookup can go on
    // without checks.
    return parent.value(QLatin1String(key)).toObject();
}

// Only a JSON string counts: "123" comes back as it is, while the number 123, null or a missing
// key gives an empty text.
QString textOf(const QJsonObject& parent, const char* key)
{
    const QJsonValue value = parent.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// " abc " becomes "abc"; a field of blanks gives nullopt, which stands for no new token in the
// request.
std::optional<QString> newToken(const QString& typed)
{
    const QString token = typed.trimmed();
    return token.isEmpty() ? std::nullopt : std::optional(token);
}

} // namespace

ChannelsSettingsController::ChannelsSettingsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{}

// Text and flag are both set before the signal, so a listener never sees a new text with the old
// flag. An empty text takes the notice away.
void ChannelsSettingsController::_showResult(const UiText& text, bool succeeded)
{
    _result = text;
    _resultSucceeded = succeeded;
    emit stateChanged();
}

void ChannelsSettingsController::_takeTokenFlag(const QJsonObject& answer, const char* channel, bool& flag)
{
    const QJsonValue hasToken = objectOf(answer, channel).value("has_token");
    if (hasToken.isBool())
        flag = hasToken.toBool();
}

QCoro::Task<void> ChannelsSettingsController::_load()
{
    if (!services())
        co_return;
    // Withdrawn before the request goes out, so no save can start during a reload. If the reload
    // fails it stays false, and both saves wait for a later load that succeeds.
    _loaded = false;
    emit stateChanged();
    QCoro::Task<QJsonObject> request = services()->panelApi()->getChannelSettings();
    const FailureHandler onFailure = [this](const Failure& failure) { _showResult(failure.text, false); };
    const std::optional<QJsonObject> settings = co_await attempt(_loading, std::move(request), onFailure);
    if (!settings)
        co_return;
    // A failed earlier load no longer holds once the settings are in; a saved notice stays.
    if (!_resultSucceeded)
        _result = {};
    const QJsonObject whatsApp = objectOf(*settings, "whatsapp");
    const QJsonObject telegram = objectOf(*settings, "telegram");
    const QJsonObject credits = objectOf(*settings, "credits");
    // The identifiers replace what was typed; the token fields stay as they are.
    _phoneNumberId = textOf(whatsApp, "phone_number_id");
    _businessAccountId = textOf(whatsApp, "business_account_id");
    _defaultChatId = textOf(telegram, "default_chat_id");
    _whatsAppHasToken = whatsApp.value("has_token").toBool(false);
    _telegramHasToken = telegram.value("has_token").toBool(false);
    // A credit that yields no whole number is shown as 0.
    _whatsAppCredits = jsonWholeNumber(credits.value("whatsapp")).value_or(0);
    _telegramCredits = jsonWholeNumber(credits.value("telegram")).value_or(0);
    _loaded = true;
    // Both signals come after the last assignment, because the fields and the remaining state
    // notify separately.
    emit fieldsChanged();
    emit stateChanged();
}

QCoro::Task<void> ChannelsSettingsController::_saveWhatsApp()
{
    if (!services() || savingWhatsApp() || !_loaded)
        co_return;
    _showResult({}, false);
    // Trimmed for the request only; the field keeps what was typed.
    const QString phoneNumberId = _phoneNumberId.trimmed();
    const QString businessAccountId = _businessAccountId.trimmed();
    const std::optional<QString> token = newToken(_accessToken);
    QCoro::Task<QJsonObject> request =
        services()->panelApi()->updateWhatsAppSettings(phoneNumberId, businessAccountId, token);
    const FailureHandler onFailure = [this](const Failure& failure) { _showResult(failure.text, false); };
    const std::optional<QJsonObject> answer =
        co_await attempt(_savingWhatsApp, std::move(request), onFailure);
    // On failure the typed token stays in its field, so the save can be repeated without entering
    // it again.
    if (!answer)
        co_return;
    // Needs no signal here: _showResult below emits stateChanged, which the token flag's property
    // listens to.
    _takeTokenFlag(*answer, "whatsapp", _whatsAppHasToken);
    _accessToken.clear();
    emit fieldsChanged();
    _showResult(UiText::fromKey(QStringLiteral("channelsWaSaved")), true);
}

QCoro::Task<void> ChannelsSettingsController::_saveTelegram()
{
    // Checks its own Busy member only, so a running WhatsApp save does not hold this one up.
    if (!services() || savingTelegram() || !_loaded)
        co_return;
    _showResult({}, false);
    const std::optional<QString> token = newToken(_botToken);
    const QString defaultChatId = _defaultChatId.trimmed();
    QCoro::Task<QJsonObject> request = services()->panelApi()->updateTelegramSettings(token, defaultChatId);
    const FailureHandler onFailure = [this](const Failure& failure) { _showResult(failure.text, false); };
    const std::optional<QJsonObject> answer =
        co_await attempt(_savingTelegram, std::move(request), onFailure);
    if (!answer)
        co_return;
    _takeTokenFlag(*answer, "telegram", _telegramHasToken);
    _botToken.clear();
    emit fieldsChanged();
    _showResult(UiText::fromKey(QStringLiteral("channelsTgSaved")), true);
}

} // namespace kalvento
