/*
 * Holds the editable values of the birthday greeting's setting and turns them into the request
 * that stores it. edit() converts a received setting into form values, validateForm() and
 * requestBody() read those values back, and save() sends the result. The template and sender ids
 * that came with the setting are also kept in _stored, so the choice lists are built against the
 * stored ids even after another choice is picked.
 */
#include "BirthdayForm.h"

#include "ChoiceOptions.h"
#include "DoctorForm.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "TimeOfDay.h"

namespace kalvento {

BirthdayForm::BirthdayForm(AppServices* services, QObject* parent) : FormController(services, parent)
{
    setLimit("custom_body", bodyLimit);
    editsLoadedRecord();
    setFieldLabel("is_active", {"birthdaysActiveSwitch"});
    setFieldLabel("send_time", {"birthdaysSendTime"});
    setFieldLabel("gender_filter", {"smsRulesFieldGenderFilter"});
    // Opening on an empty setting gives the form its defaults straight away: greeting off, 09:00
    // and the gender filter "all".
    edit({}, {}, {});
}

QStringList BirthdayForm::shownFields() const
{
    return {"template_id", "custom_body", "sender_id_id"};
}

// Pieces after the second colon-separated one are dropped, so "14:30:00" gives "14:30", while "8"
// has no minute piece and gives "08:00". The picking window is not applied here, which is how a
// stored 14:30 survives opening the form.
QString BirthdayForm::storedSendTime(const QString& text)
{
    const QStringList pieces = (text.isEmpty() ? QStringLiteral("09:00") : text).split(QLatin1Char(':'));
    bool ok = false;
    int hour = pieces.value(0).trimmed().toInt(&ok);
    if (!ok)
        hour = 9;
    int minute = pieces.value(1).trimmed().toInt(&ok);
    if (!ok)
        minute = 0;
    return TimeOfDay{hour, minute}.text();
}

bool BirthdayForm::insideWindow(int hour, int minute)
{
    // Noon is the last minute allowed: 12:00 passes, 12:01 and 06:59 do not.
    return (hour >= 7 && hour <= 11) || (hour == 12 && minute == 0);
}

void BirthdayForm::edit(const QVariantMap& setting, const QVariantList& templates,
                        const QVariantList& senders)
{
    _templates = recordsFromQml(templates);
    _senders = recordsFromQml(senders);
    _stored = {{"template_id", choiceValue(setting.value("template_id"))},
               {"sender_id_id", choiceValue(setting.value("sender_id_id"))}};
    const QString gender = setting.value("gender_filter").toString();
    QVariantMap values{{"is_active", setting.value("is_active").toBool()},
                       {"custom_body", setting.value("custom_body").toString()},
                       {"send_time", storedSendTime(setting.value("send_time").toString())},
                       {"gender_filter", gender.isEmpty() ? QStringLiteral("all") : gender}};
    values.insert(_stored);
    clearErrors();
    prefill(values);
}

bool BirthdayForm::pickSendTime(int hour, int minute)
{
    if (!insideWindow(hour, minute)) {
        // Without services the refusal is silent, but the time is still kept and false returned.
        if (services())
            services()->snackBarHost()->showError(qtTrId("birthdaysTimeRangeError"));
        return false;
    }
    setValue("send_time", TimeOfDay{hour, minute}.text());
    return true;
}

QVariantList BirthdayForm::templateChoices() const
{
    return ChoiceOptions{QStringLiteral("name"), QStringLiteral("birthdaysNoTemplate")}.build(
        _templates, _stored.value("template_id"));
}

QVariantList BirthdayForm::senderChoices() const
{
    return ChoiceOptions{QStringLiteral("label"), QStringLiteral("birthdaysNoSender")}.build(
        _senders, _stored.value("sender_id_id"));
}

// An unset choice or a blank text is sent as null. Both or neither of template and text can go out
// while the greeting is off, since validateForm() checks the pair only when it is on.
QJsonObject BirthdayForm::requestBody() const
{
    const QString body = text("custom_body").trimmed();
    const std::optional<qint64> templateId = choiceId(values().value("template_id"));
    const std::optional<qint64> senderId = choiceId(values().value("sender_id_id"));
    const QJsonValue null(QJsonValue::Null);
    return {{"is_active", values().value("is_active").toBool()},
            {"template_id", templateId ? QJsonValue(*templateId) : null},
            {"custom_body", body.isEmpty() ? null : QJsonValue(body)},
            {"sender_id_id", senderId ? QJsonValue(*senderId) : null},
            {"send_time", text("send_time")},
            {"gender_filter", text("gender_filter")}};
}

UiText BirthdayForm::validateForm() const
{
    if (!values().value("is_active").toBool())
        return {};
    const bool hasTemplate = choiceId(values().value("template_id")).has_value();
    const bool hasBody = !text("custom_body").trimmed().isEmpty();
    if (!hasTemplate && !hasBody)
        return UiText::fromKey(QStringLiteral("birthdaysXorRequired"));
    if (hasTemplate && hasBody)
        return UiText::fromKey(QStringLiteral("birthdaysXorExclusive"));
    return {};
}

QCoro::Task<void> BirthdayForm::save()
{
    // The body is built before the first suspension, so edits made while the call runs do not
    // reach this request. Needs services to be set.
    QCoro::Task<QJsonObject> call = services()->panelApi()->updateBirthdaySetting(requestBody());
    co_await std::move(call);
}

} // namespace kalvento
