/*
 * Loads the birthday screen's data and shapes it for QML. reload() starts _load(), which awaits
 * loadBirthdays() and replaces the held setting, choices and contact lists only when that gave
 * data. The rows of the setting card are not stored but built from _setting on each read, so
 * dataChanged has to follow a change of the held data.
 */
#include "BirthdaysController.h"

#include "ApiDates.h"
#include "PanelApi.h"
#include "RecordListController.h"
#include "WhenAll.h"

#include <QJsonArray>

namespace kalvento {

namespace {
struct BirthdayData {
    QJsonObject setting;
    QList<QJsonObject> templates;
    QList<QJsonObject> senders;
    QList<QJsonObject> today;
    QList<QJsonObject> upcoming;
};

// A value that is no array gives an empty list, and entries that are no objects are skipped, so
// callers need no checks of their own.
QList<QJsonObject> objectsOf(const QJsonValue& list)
{
    QList<QJsonObject> objects;
    for (const QJsonValue& entry : list.toArray())
        if (entry.isObject())
            objects.append(entry.toObject());
    return objects;
}

QCoro::Task<BirthdayData> loadBirthdays(PanelApi* api)
{
    // QCoro tasks start running when they are created. Creating all three before the first
    // co_await is what makes the requests overlap; awaiting each in turn would run them one after
    // another.
    QCoro::Task<QJsonObject> setting = api->getBirthdaySetting();
    QCoro::Task<QList<QJsonObject>> today = api->birthdayToday();
    QCoro::Task<QList<QJsonObject>> upcoming = api->birthdayUpcoming();
    std::tuple<QJsonObject, QList<QJsonObject>, QList<QJsonObject>> all =
        co_await whenAll(std::move(setting), std::move(today), std::move(upcoming));
    const QJsonObject& settingData = std::get<0>(all);
    BirthdayData data{settingData.value("setting").toObject(), objectsOf(settingData.value("templates")),
                      objectsOf(settingData.value("sender_ids")), std::move(std::get<1>(all)),
                      std::move(std::get<2>(all))};
    co_return data;
}

QVariantMap receivedValue(const QJsonValue& value)
{
    return {{"text", value.toString()}};
}
} // namespace

void BirthdaysController::reload()
{
    // The returned task is dropped on purpose of the call: the coroutine goes on by itself and
    // reports through signals.
    if (services())
        _load();
}

void BirthdaysController::_setSettingLoaded(bool loaded)
{
    if (_settingLoaded == loaded)
        return;
    _settingLoaded = loaded;
    emit settingLoadedChanged();
}

QCoro::Task<void> BirthdaysController::_load()
{
    _error = {};
    emit errorChanged();
    // Cleared before the request goes out, so a reload that fails leaves the flag false even
    // though the data of an earlier load is still held.
    _setSettingLoaded(false);
    QCoro::Task<BirthdayData> loads = loadBirthdays(services()->panelApi());
    const FailureHandler onFailure = [this](const Failure& failure) {
        _error = failure.text;
        emit errorChanged();
    };
    std::optional<BirthdayData> data = co_await attempt(_loading, std::move(loads), onFailure);
    // No data means the load failed. Returning here leaves the held values untouched; onFailure
    // has already dealt with the error text.
    if (!data)
        co_return;
    _setting = data->setting;
    _templates = data->templates;
    _senders = data->senders;
    _today.clear();
    for (const QJsonObject& contact : std::as_const(data->today))
        _today.append(presentContact(contact));
    _upcoming.clear();
    for (const QJsonObject& day : std::as_const(data->upcoming)) {
        QVariantList contacts;
        for (const QJsonObject& contact : objectsOf(day.value("contacts")))
            contacts.append(presentContact(contact));
        // A date that cannot be formatted is shown as received, and one that is no text becomes
        // empty.
        const QJsonValue date = day.value("date");
        _upcoming.append(
            QVariantMap{{"date", formatApiDay(date).value_or(date.toString())}, {"contacts", contacts}});
    }
    // The data is announced before the flag turns true, so whoever reacts to settingLoadedChanged
    // already reads the new setting.
    emit dataChanged();
    _setSettingLoaded(true);
}

QVariantMap BirthdaysController::presentContact(const QJsonObject& contact)
{
    const QJsonValue name = contact.value("name");
    // Only a name that is no text, such as null, becomes "-"; an empty text stays empty.
    return {{"name", name.isString() ? name.toString() : QStringLiteral("-")},
            {"msisdn", contact.value("msisdn").toString()}};
}

QVariantList BirthdaysController::settingRows() const
{
    if (_setting.isEmpty())
        return {};
    QVariantList rows;
    const auto add = [&rows](const char* labelKey, const QVariantMap& value) {
        rows.append(QVariantMap{{"labelKey", QString::fromLatin1(labelKey)}, {"value", value}});
    };
    add("birthdaysStatus", {{"key", settingActive() ? "birthdaysActiveSwitch" : "birthdaysInactive"}});
    const QJsonValue sendTime = _setting.value("send_time");
    add("birthdaysSendTime", receivedValue(sendTime.isString() ? sendTime : QJsonValue("-")));
    // Optional members get a row only when they hold a non-empty text, unlike the send time, whose
    // row stays and shows "-".
    const auto addPresent = [&](const char* labelKey, const char* member) {
        const QJsonValue value = _setting.value(QLatin1String(member));
        if (value.isString() && !value.toString().isEmpty())
            add(labelKey, receivedValue(value));
    };
    addPresent("birthdaysTemplate", "template_name");
    addPresent("birthdaysCustomBody", "custom_body");
    addPresent("birthdaysSender", "sender_id_label");
    if (const std::optional<QString> lastRun = formatApiDay(_setting.value("last_run_date")))
        add("birthdaysLastRun", receivedValue(QJsonValue(*lastRun)));
    return rows;
}

QVariantList BirthdaysController::templates() const
{
    return recordsForQml(_templates);
}

QVariantList BirthdaysController::senderIds() const
{
    return recordsForQml(_senders);
}

} // namespace kalvento
