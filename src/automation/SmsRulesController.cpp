/*
 * Fetches the SMS rules and lays each one out as a card of text lines and an optional gender
 * badge. presentRule is static and reads nothing but the record it is given, so a card can be
 * built without a loaded controller. No companion lists are loaded.
 */
#include "SmsRulesController.h"

#include "AutomationCards.h"
#include "JsonValues.h"
#include "PanelApi.h"

namespace kalvento {

using namespace automation;

namespace {
QCoro::Task<RecordListController::Loaded> loadRules(PanelApi* api)
{
    QList<QJsonObject> rules = co_await api->listSmsRules();
    co_return RecordListController::Loaded{std::move(rules), {}};
}

// A missing or unreadable count is shown as 0 rather than as a gap in the label.
QString count(const QJsonValue& value)
{
    return QString::number(jsonWholeNumber(value).value_or(0));
}
} // namespace

QCoro::Task<RecordListController::Loaded> SmsRulesController::fetch(PanelApi* api) const
{
    return loadRules(api);
}

QCoro::Task<void> SmsRulesController::removeCall(PanelApi* api, qint64 id) const
{
    return api->deleteSmsRule(id);
}

QVariantMap SmsRulesController::presentRule(const QJsonObject& rule)
{
    QVariantList lines{line("smsRulesWeekdayLabel", {timeRange(rule["weekday_start"], rule["weekday_end"])})};
    // The start time alone decides whether the day gets a line: a rule with an end but no start
    // shows none. The weekday line above has no such condition.
    if (hasText(rule, "saturday_start"))
        lines.append(
            line("smsRulesSaturdayLabel", {timeRange(rule["saturday_start"], rule["saturday_end"])}));
    if (hasText(rule, "sunday_start"))
        lines.append(line("smsRulesSundayLabel", {timeRange(rule["sunday_start"], rule["sunday_end"])}));
    if (rule.value("lunch_break_active").toBool())
        lines.append(line("smsRulesLunchLabel",
                          {timeRange(rule["lunch_break_start"], rule["lunch_break_end"])}, "primary"));
    lines.append(
        line("smsRulesLinesLabel", {count(rule["outer_lines_count"]), count(rule["inner_lines_count"])}));

    QVariantList badges;
    const QString gender = textOr(rule, "gender_filter");
    // Any other value, "all" and an absent filter included, leaves the badge list empty.
    if (gender == QLatin1String("male"))
        badges.append(badge("smsRulesGenderMale", "info"));
    else if (gender == QLatin1String("female"))
        badges.append(badge("smsRulesGenderFemale", "info"));
    return card(rule, textOr(rule, "name"), lines, badges);
}

} // namespace kalvento
