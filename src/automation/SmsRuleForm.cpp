/*
 * Converts an SMS rule into form values and the form values back into a request body. createNew
 * and edit both call beginRecord and then prefill the same fourteen fields, so a rule opened later
 * leaves no value of an earlier one behind. Counts and times are held as text while they are
 * edited, and an empty text stands for no time. A field added to the rule has to appear in both
 * prefills and in requestBody.
 */
#include "SmsRuleForm.h"

#include "ChoiceOptions.h"
#include "PanelApi.h"
#include "TimeOfDay.h"

namespace kalvento {

namespace {
// These names serve both as keys of the stored rule and as form fields, which lets edit copy the
// eight times in one loop.
const char* const timeFields[] = {"weekday_start", "weekday_end", "saturday_start",    "saturday_end",
                                  "sunday_start",  "sunday_end",  "lunch_break_start", "lunch_break_end"};

// A null or missing time is not a string and becomes an empty text, which the form takes as no
// time.
QString storedTime(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? normalizedTime(value.toString()) : QString();
}
} // namespace

SmsRuleForm::SmsRuleForm(AppServices* services, QObject* parent) : RecordForm(services, parent)
{
    setFieldLabel("name", {"smsRulesFieldName"});
    setFieldLabel("outer_lines_count", {"smsRulesFieldOuterLines"});
    setFieldLabel("inner_lines_count", {"smsRulesFieldInnerLines"});
    const std::pair<const char*, const char*> sections[] = {{"weekday", "smsRulesSectionWeekday"},
                                                            {"saturday", "smsRulesSectionSaturday"},
                                                            {"sunday", "smsRulesSectionSunday"},
                                                            {"lunch_break", "smsRulesFieldLunchActive"}};
    // The prefix builds the field names: "saturday" gives "saturday_start" and "saturday_end", and
    // their labels pair the section's key with the start or end key.
    for (const auto& [prefix, section] : sections) {
        const QString field = QLatin1String(prefix);
        setFieldLabel(field + "_start", {section, "smsRulesFieldStart"});
        setFieldLabel(field + "_end", {section, "smsRulesFieldEnd"});
    }
    setFieldLabel("lunch_break_active", {"smsRulesFieldLunchActive"});
    setFieldLabel("is_active", {"commonActive"});
    setFieldLabel("gender_filter", {"smsRulesFieldGenderFilter"});
    setWholeNumber("outer_lines_count");
    setWholeNumber("inner_lines_count");
    // Runs after the labels and the whole-number fields are set up, so a form that has not been
    // given a rule already holds the defaults of a new one.
    createNew();
}

QStringList SmsRuleForm::shownFields() const
{
    return {"name", "outer_lines_count", "inner_lines_count"};
}

void SmsRuleForm::createNew()
{
    // Id 0 stands for a new rule; edit falls back to the same id when the rule it is given has no
    // usable one.
    beginRecord(0);
    prefill({{"name", QString()},
             {"outer_lines_count", QStringLiteral("0")},
             {"inner_lines_count", QStringLiteral("0")},
             {"weekday_start", QStringLiteral("09:00")},
             {"weekday_end", QStringLiteral("17:00")},
             {"saturday_start", QString()},
             {"saturday_end", QString()},
             {"sunday_start", QString()},
             {"sunday_end", QString()},
             {"lunch_break_active", false},
             {"lunch_break_start", QString()},
             {"lunch_break_end", QString()},
             {"is_active", true},
             {"gender_filter", QStringLiteral("all")}});
}

void SmsRuleForm::edit(const QVariantMap& rule)
{
    beginRecord(choiceId(rule.value("id")).value_or(0));
    // The counts are edited as text, so a stored 3 becomes "3" and a missing count becomes "0".
    QVariantMap values{
        {"name", rule.value("name").toString()},
        {"outer_lines_count", QString::number(choiceId(rule.value("outer_lines_count")).value_or(0))},
        {"inner_lines_count", QString::number(choiceId(rule.value("inner_lines_count")).value_or(0))},
        {"lunch_break_active", rule.value("lunch_break_active").toBool()},
        {"is_active", rule.value("is_active").toBool()},
    };
    for (const char* field : timeFields)
        values.insert(field, storedTime(rule.value(field)));
    const QString gender = rule.value("gender_filter").toString();
    // A rule stored without a gender filter opens as "all", the value a new rule starts with.
    values.insert("gender_filter", gender.isEmpty() ? QStringLiteral("all") : gender);
    prefill(values);
}

void SmsRuleForm::pickTime(const QString& field, int hour, int minute)
{
    setValue(field, TimeOfDay{hour, minute}.text());
}

QJsonValue SmsRuleForm::timeOrNull(const QString& field) const
{
    // An empty text means that no time is set; it goes out as JSON null, so the body still carries
    // the key.
    const QString time = text(field);
    return time.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(time);
}

QJsonObject SmsRuleForm::requestBody() const
{
    // Read once, so that the flag and the two lunch times in the body agree with each other.
    const bool lunch = values().value("lunch_break_active").toBool();
    return {{"name", text("name").trimmed()},
            {"outer_lines_count", wholeOrZero("outer_lines_count")},
            {"inner_lines_count", wholeOrZero("inner_lines_count")},
            {"weekday_start", text("weekday_start")},
            {"weekday_end", text("weekday_end")},
            {"saturday_start", timeOrNull("saturday_start")},
            {"saturday_end", timeOrNull("saturday_end")},
            {"sunday_start", timeOrNull("sunday_start")},
            {"sunday_end", timeOrNull("sunday_end")},
            {"lunch_break_active", lunch},
            {"lunch_break_start", lunch ? timeOrNull("lunch_break_start") : QJsonValue(QJsonValue::Null)},
            {"lunch_break_end", lunch ? timeOrNull("lunch_break_end") : QJsonValue(QJsonValue::Null)},
            {"is_active", values().value("is_active").toBool()},
            {"gender_filter", text("gender_filter")}};
}

QMap<QString, UiText> SmsRuleForm::validate() const
{
    QMap<QString, UiText> errors;
    // The name is the one field this override requires. Saturday, Sunday and lunch times may be
    // blank, and requestBody sends them as null.
    requireText("name", &errors);
    return errors;
}

QCoro::Task<QJsonObject> SmsRuleForm::createCall(PanelApi* api, QJsonObject body) const
{
    // The body is taken by value, so this call owns it and can move it on without a copy.
    return api->createSmsRule(std::move(body));
}

QCoro::Task<QJsonObject> SmsRuleForm::updateCall(PanelApi* api, qint64 id, QJsonObject body) const
{
    return api->updateSmsRule(id, std::move(body));
}

} // namespace kalvento
