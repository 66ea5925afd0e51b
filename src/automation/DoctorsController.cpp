/*
 * Turns doctor records into list cards and delete notes, using two companion lists fetched along
 * with them. The SMS rules and campaigns are stored under the keys "rules" and "campaigns", and
 * presentCard and deleteNoteFor read them back by those same strings, so the keys must change
 * together. Ids are matched as parsed whole numbers held in optionals, and both lookups first make
 * sure that the doctor's side has a value.
 */
#include "DoctorsController.h"

#include "AutomationCards.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "WhenAll.h"

namespace kalvento {

using namespace automation;

namespace {
QCoro::Task<RecordListController::Loaded> loadDoctorsAndRules(PanelApi* api)
{
    // The three tasks are created before the wait, so the requests can overlap instead of running
    // one after another. The result is built once whenAll has delivered the three lists.
    QCoro::Task<QList<QJsonObject>> doctors = api->listDoctors();
    QCoro::Task<QList<QJsonObject>> rules = api->listSmsRules();
    QCoro::Task<QList<QJsonObject>> campaigns = api->listDoctorCampaigns();
    std::tuple<QList<QJsonObject>, QList<QJsonObject>, QList<QJsonObject>> all =
        co_await whenAll(std::move(doctors), std::move(rules), std::move(campaigns));
    RecordListController::Loaded loaded;
    loaded.records = std::move(std::get<0>(all));
    loaded.lists.insert(QStringLiteral("rules"), std::move(std::get<1>(all)));
    loaded.lists.insert(QStringLiteral("campaigns"), std::move(std::get<2>(all)));
    co_return loaded;
}
} // namespace

QCoro::Task<RecordListController::Loaded> DoctorsController::fetch(PanelApi* api) const
{
    // The coroutine is a free function, so its frame holds the api pointer and not this
    // controller.
    return loadDoctorsAndRules(api);
}

QCoro::Task<void> DoctorsController::removeCall(PanelApi* api, qint64 id) const
{
    return api->deleteDoctor(id);
}

QString DoctorsController::ruleName(const QJsonObject& doctor, const QList<QJsonObject>& rules)
{
    const QString none = QStringLiteral("—");
    const std::optional<qint64> ruleId = jsonWholeNumber(doctor.value("sms_rule_id"));
    // Two empty optionals compare equal: without this return, a doctor without a rule would match
    // a rule whose id cannot be read.
    if (!ruleId)
        return none;
    for (const QJsonObject& rule : rules)
        if (jsonWholeNumber(rule.value("id")) == ruleId)
            return hasText(rule, "name") ? rule.value("name").toString() : none;
    return none;
}

UiText DoctorsController::deleteNoteFor(const QJsonObject& doctor) const
{
    const std::optional<qint64> id = jsonWholeNumber(doctor.value("id"));
    QStringList names;
    // The check on id keeps a doctor without a readable id from matching campaigns that have no
    // doctor.
    for (const QJsonObject& campaign : list(QStringLiteral("campaigns")))
        if (id && jsonWholeNumber(campaign.value("doctor_id")) == id)
            names.append(hasText(campaign, "name") ? campaign.value("name").toString() : QStringLiteral("-"));
    if (names.isEmpty())
        return {};
    return UiText::fromKey(QStringLiteral("doctorsDeleteCampaigns"), {names.join(QStringLiteral(", "))});
}

QVariantMap DoctorsController::presentCard(const QJsonObject& doctor) const
{
    QVariantList lines;
    if (hasText(doctor, "branch"))
        lines.append(plainLine(doctor.value("branch").toString()));
    lines.append(line("doctorsRuleLabel", {ruleName(doctor, list(QStringLiteral("rules")))}, "info"));
    if (hasText(doctor, "phone_external"))
        lines.append(line("doctorsPhoneExternalLabel", {doctor.value("phone_external").toString()}));
    if (hasText(doctor, "phone_internal"))
        lines.append(line("doctorsPhoneInternalLabel", {doctor.value("phone_internal").toString()}));
    // A missing priority is shown as 0, so this line is present on every card.
    lines.append(line("doctorsPriorityLabel",
                      {QString::number(jsonWholeNumber(doctor.value("priority")).value_or(0))}));
    return card(doctor, textOr(doctor, "name"), lines);
}

} // namespace kalvento
