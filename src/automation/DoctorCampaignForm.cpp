/*
 * Edits a doctor campaign and builds the body for creating or updating it. edit() fills the form
 * values from a campaign or from defaults, toggleWeekday() and pickTime() change them, and the
 * checks and requestBody() read them. Values that the current mode or schedule type does not use
 * stay in the form and are left out only when the body is built, so switching back brings them
 * back. _stored keeps the ids set on opening, against which the choice lists are built.
 */
#include "DoctorCampaignForm.h"

#include "ChoiceOptions.h"
#include "DoctorForm.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "TimeOfDay.h"

#include <QJsonArray>

#include <algorithm>

namespace kalvento {

DoctorCampaignForm::DoctorCampaignForm(AppServices* services, QObject* parent) : RecordForm(services, parent)
{
    setLimit("custom_body", bodyLimit);
    setFieldLabel("template_id", {"birthdaysTemplate"});
    setFieldLabel("custom_body", {"sendSmsMessageLabel"});
    setFieldLabel("sender_id_id", {"campaignsFieldSenderId"});
    setFieldLabel("schedule_days", {"campaignsFieldScheduleType"});
    setFieldLabel("schedule_day_of_month", {"campaignsFieldDayOfMonth"});
    setFieldLabel("schedule_time", {"campaignsFieldScheduleTime"});
    setFieldLabel("is_active", {"commonActive"});
    // With everything empty this opens as a new campaign: template mode, channel "sms", daily at
    // 09:00, active, and no doctor to preselect.
    edit({}, {}, {}, {});
}

QStringList DoctorCampaignForm::shownFields() const
{
    // The template and the custom text show one at a time, the sender only when there are senders.
    QStringList shown{"name", "doctor_id", "channel", "schedule_type"};
    shown.append(values().value("templateMode").toBool() ? QStringLiteral("template_id")
                                                         : QStringLiteral("custom_body"));
    if (offersSender())
        shown.append(QStringLiteral("sender_id_id"));
    return shown;
}

void DoctorCampaignForm::edit(const QVariantMap& campaign, const QVariantList& doctors,
                              const QVariantList& templates, const QVariantList& approvedSenders)
{
    // A missing or unreadable id becomes 0, which stands for a new record. This comes first
    // because editing() below decides between the defaults and the campaign's own values.
    beginRecord(choiceId(campaign.value("id")).value_or(0));
    _doctors = recordsFromQml(doctors);
    _templates = recordsFromQml(templates);
    _senders = recordsFromQml(approvedSenders);
    const bool isNew = !editing();
    QVariant doctor = choiceValue(campaign.value("doctor_id"));
    // A new campaign starts with the first doctor of the list already chosen. An edited one keeps
    // the doctor it came with, even when that doctor is not in the list.
    if (isNew && !_doctors.isEmpty())
        doctor = QVariant(jsonWholeNumber(_doctors.first().value("id")).value_or(0));
    _stored = {{"doctor_id", doctor},
               {"template_id", choiceValue(campaign.value("template_id"))},
               {"sender_id_id", choiceValue(campaign.value("sender_id_id"))}};

    QVariantList days;
    // Unreadable numbers and those outside 1..7 are dropped, while order and duplicates stay: [3,
    // 9, 3] becomes [3, 3]. Sorting is left to _weekdays().
    for (const QVariant& day : campaign.value("schedule_days").toList())
        if (const std::optional<qint64> number = choiceId(day); number && *number >= 1 && *number <= 7)
            days.append(int(*number));
    const QString channel = campaign.value("channel").toString();
    const QString time = campaign.value("schedule_time").toString();
    QVariantMap values{
        {"name", campaign.value("name").toString()},
        {"templateMode", isNew || choiceId(campaign.value("template_id")).has_value()},
        {"custom_body", campaign.value("custom_body").toString()},
        {"channel", channel.isEmpty() ? QStringLiteral("sms") : channel},
        {"schedule_type", isNew ? QStringLiteral("daily") : campaign.value("schedule_type").toString()},
        {"weekdays", days},
        {"schedule_day_of_month", int(choiceId(campaign.value("schedule_day_of_month")).value_or(1))},
        {"schedule_time", time.isEmpty() ? QStringLiteral("09:00") : normalizedTime(time)},
        {"is_active", isNew || campaign.value("is_active").toBool()}};
    // Adds the doctor, template and sender ids, so that the form values and _stored start out
    // equal.
    values.insert(_stored);
    prefill(values);
}

// Sorts on every read, so the stored list may be in any order; the QML property, the request and
// the toggle all go through here.
QList<int> DoctorCampaignForm::_weekdays() const
{
    QList<int> days;
    for (const QVariant& day : values().value("weekdays").toList())
        days.append(day.toInt());
    std::sort(days.begin(), days.end());
    return days;
}

QVariantList DoctorCampaignForm::weekdays() const
{
    QVariantList list;
    for (int day : _weekdays())
        list.append(day);
    return list;
}

// Removing takes out every copy of the day, so a received [3, 3] is cleared by one toggle. Adding
// is limited to 1..7: from [1, 5], toggling 3 gives [1, 3, 5], while toggling 8 leaves the list as
// it was.
void DoctorCampaignForm::toggleWeekday(int day)
{
    QList<int> days = _weekdays();
    if (days.contains(day))
        days.removeAll(day);
    else if (day >= 1 && day <= 7)
        days.append(day);
    std::sort(days.begin(), days.end());
    QVariantList list;
    for (int d : days)
        list.append(d);
    setValue("weekdays", list);
}

void DoctorCampaignForm::pickTime(int hour, int minute)
{
    setValue("schedule_time", TimeOfDay{hour, minute}.text());
}

QVariantList DoctorCampaignForm::doctorChoices() const
{
    return ChoiceOptions{}.build(_doctors, _stored.value("doctor_id"));
}

QVariantList DoctorCampaignForm::templateChoices() const
{
    return ChoiceOptions{}.build(_templates, _stored.value("template_id"));
}

QVariantList DoctorCampaignForm::senderChoices() const
{
    return ChoiceOptions{QStringLiteral("label"), QStringLiteral("campaignsSenderIdDefault")}.build(
        _senders, _stored.value("sender_id_id"));
}

// The unused half of each pair is sent as null, whatever the form still holds. In template mode
// custom_body is null; a weekly schedule sends its days and no day of month, a monthly one the
// reverse, and for "daily" both are null. The sender is sent from the form values even when
// offersSender() is false, so editing does not drop a stored sender just because no approved ones
// were offered.
QJsonObject DoctorCampaignForm::requestBody() const
{
    const bool templateMode = values().value("templateMode").toBool();
    const QString type = text("schedule_type");
    QJsonArray days;
    for (int day : _weekdays())
        days.append(day);
    const QJsonValue null(QJsonValue::Null);
    return {{"doctor_id", idOrNull("doctor_id")},
            {"name", text("name").trimmed()},
            {"template_id", templateMode ? idOrNull("template_id") : null},
            {"custom_body", templateMode ? null : QJsonValue(text("custom_body").trimmed())},
            {"sender_id_id", idOrNull("sender_id_id")},
            {"channel", text("channel")},
            {"schedule_type", type},
            {"schedule_days", type == QLatin1String("weekly") ? QJsonValue(days) : null},
            {"schedule_day_of_month", type == QLatin1String("monthly")
                                          ? QJsonValue(values().value("schedule_day_of_month").toInt())
                                          : null},
            {"schedule_time", text("schedule_time")},
            {"is_active", values().value("is_active").toBool()}};
}

// Gives errors tied to single fields, here the name and the doctor; what depends on the mode or
// the schedule type is left to validateForm().
QMap<QString, UiText> DoctorCampaignForm::validate() const
{
    QMap<QString, UiText> errors;
    requireText("name", &errors);
    if (!choiceId(values().value("doctor_id")))
        errors.insert("doctor_id", UiText::fromKey(QStringLiteral("commonRequired")));
    return errors;
}

// The first miss ends the check, so a weekly campaign with neither a body nor days reports the
// body. Only the half chosen by templateMode is checked, because the other is sent as null. The
// weekday check applies to "weekly" alone.
UiText DoctorCampaignForm::validateForm() const
{
    if (!choiceId(values().value("doctor_id")))
        return UiText::fromKey(QStringLiteral("campaignsErrorNoDoctor"));
    const bool templateMode = values().value("templateMode").toBool();
    if (templateMode && !choiceId(values().value("template_id")))
        return UiText::fromKey(QStringLiteral("campaignsErrorNoTemplate"));
    if (!templateMode && text("custom_body").trimmed().isEmpty())
        return UiText::fromKey(QStringLiteral("campaignsErrorNoBody"));
    if (text("schedule_type") == QLatin1String("weekly") && _weekdays().isEmpty())
        return UiText::fromKey(QStringLiteral("campaignsErrorNoDays"));
    return {};
}

QCoro::Task<QJsonObject> DoctorCampaignForm::createCall(PanelApi* api, QJsonObject body) const
{
    return api->createDoctorCampaign(std::move(body));
}

QCoro::Task<QJsonObject> DoctorCampaignForm::updateCall(PanelApi* api, qint64 id, QJsonObject body) const
{
    return api->updateDoctorCampaign(id, std::move(body));
}

} // namespace kalvento
