/*
 * Edits a doctor record and supplies recordsFromQml(), which the birthday and campaign forms also
 * use for their choice lists. edit() fills the values from a doctor or from defaults, and
 * requestBody() turns them back into JSON for createCall() or updateCall().
 */
#include "DoctorForm.h"

#include "ChoiceOptions.h"
#include "PanelApi.h"

namespace kalvento {

// Keeps one object per entry, in order; an entry that is no map becomes an empty object rather
// than being skipped.
QList<QJsonObject> recordsFromQml(const QVariantList& records)
{
    QList<QJsonObject> list;
    for (const QVariant& record : records)
        list.append(QJsonObject::fromVariantMap(record.toMap()));
    return list;
}

DoctorForm::DoctorForm(AppServices* services, QObject* parent) : RecordForm(services, parent)
{
    setLimit("notes", notesLimit);
    setFieldLabel("is_active", {"commonActive"});
    setWholeNumber("priority");
    // Starts as a new doctor with no rules to choose from: active and with priority "0".
    edit({}, {});
}

QStringList DoctorForm::shownFields() const
{
    return {"name", "branch", "phone_external", "phone_internal", "sms_rule_id", "priority", "notes"};
}

void DoctorForm::edit(const QVariantMap& doctor, const QVariantList& rules)
{
    // Id 0 stands for a new doctor. This has to run before editing() is read below.
    beginRecord(choiceId(doctor.value("id")).value_or(0));
    _rules = recordsFromQml(rules);
    _storedRule = choiceValue(doctor.value("sms_rule_id"));
    const bool isNew = !editing();
    prefill({{"name", doctor.value("name").toString()},
             {"branch", doctor.value("branch").toString()},
             {"phone_internal", doctor.value("phone_internal").toString()},
             {"phone_external", doctor.value("phone_external").toString()},
             {"priority", QString::number(choiceId(doctor.value("priority")).value_or(0))},
             {"notes", doctor.value("notes").toString()},
             {"sms_rule_id", _storedRule},
             {"is_active", isNew || doctor.value("is_active").toBool()}});
}

QVariantList DoctorForm::ruleChoices() const
{
    // Built against the rule the doctor came with, not the one currently picked.
    return ChoiceOptions{QStringLiteral("name"), QStringLiteral("doctorsNoRule")}.build(_rules, _storedRule);
}

QJsonObject DoctorForm::requestBody() const
{
    return {{"name", text("name").trimmed()},
            {"branch", textOrNull("branch")},
            {"phone_internal", textOrNull("phone_internal")},
            {"phone_external", textOrNull("phone_external")},
            {"sms_rule_id", idOrNull("sms_rule_id")},
            {"priority", wholeOrZero("priority")},
            {"notes", textOrNull("notes")},
            {"is_active", values().value("is_active").toBool()}};
}

// The name is the one field checked here; the other texts may stay empty.
QMap<QString, UiText> DoctorForm::validate() const
{
    QMap<QString, UiText> errors;
    requireText("name", &errors);
    return errors;
}

QCoro::Task<QJsonObject> DoctorForm::createCall(PanelApi* api, QJsonObject body) const
{
    return api->createDoctor(std::move(body));
}

QCoro::Task<QJsonObject> DoctorForm::updateCall(PanelApi* api, qint64 id, QJsonObject body) const
{
    return api->updateDoctor(id, std::move(body));
}

} // namespace kalvento
