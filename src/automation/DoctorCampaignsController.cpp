/*
 * Feeds the campaign list screen: it fetches the campaigns together with the choices their form
 * needs, and turns each campaign into a card. fetch() hands over one Loaded value holding the
 * records and three named lists, and the header's getters read those lists by the same names, so a
 * name must change in both places. mayOpenForm() relies on the "doctors" list being filled by such
 * a load.
 */
#include "DoctorCampaignsController.h"

#include "AutomationCards.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "WhenAll.h"

#include <QJsonArray>

namespace kalvento {

using namespace automation;

namespace {
QCoro::Task<RecordListController::Loaded> loadCampaignsAndChoices(PanelApi* api)
{
    // All four calls are started before the single co_await, so they overlap instead of waiting
    // for each other.
    QCoro::Task<QList<QJsonObject>> campaigns = api->listDoctorCampaigns();
    QCoro::Task<QList<QJsonObject>> doctors = api->listDoctors();
    QCoro::Task<QJsonObject> templates =
        api->listTemplatesRaw(DoctorCampaignsController::templateChoices, std::nullopt, std::nullopt);
    QCoro::Task<QList<QJsonObject>> senders = api->listSenderIds();
    std::tuple<QList<QJsonObject>, QList<QJsonObject>, QJsonObject, QList<QJsonObject>> all =
        co_await whenAll(std::move(campaigns), std::move(doctors), std::move(templates), std::move(senders));

    RecordListController::Loaded loaded;
    loaded.records = std::move(std::get<0>(all));
    loaded.lists.insert(QStringLiteral("doctors"), std::move(std::get<1>(all)));
    QList<QJsonObject> templateList;
    // The templates arrive as an object whose "data" member holds the list; a missing "data" gives
    // an empty list.
    for (const QJsonValue& entry : std::get<2>(all).value("data").toArray())
        if (entry.isObject())
            templateList.append(entry.toObject());
    loaded.lists.insert(QStringLiteral("templates"), templateList);
    QList<QJsonObject> approved;
    for (const QJsonObject& sender : std::as_const(std::get<3>(all)))
        if (sender.value("status").toString() == QLatin1String("approved"))
            approved.append(sender);
    loaded.lists.insert(QStringLiteral("senderIds"), approved);
    co_return loaded;
}
} // namespace

QCoro::Task<RecordListController::Loaded> DoctorCampaignsController::fetch(PanelApi* api) const
{
    return loadCampaignsAndChoices(api);
}

QCoro::Task<void> DoctorCampaignsController::removeCall(PanelApi* api, qint64 id) const
{
    return api->deleteDoctorCampaign(id);
}

bool DoctorCampaignsController::mayOpenForm()
{
    // The form's validateForm() refuses a campaign without a doctor, so opening it with none to
    // choose would lead nowhere.
    if (!list(QStringLiteral("doctors")).isEmpty())
        return true;
    if (services())
        services()->snackBarHost()->showInfo(qtTrId("campaignsNoDoctors"));
    return false;
}

QVariantMap DoctorCampaignsController::presentCampaign(const QJsonObject& campaign)
{
    // The doctor and schedule lines are there for every campaign, with a dash for a missing doctor
    // name. The lines after them appear only when their value is present.
    QVariantList lines{line("campaignsDoctorLabel", {textOr(campaign, "doctor_name", QStringLiteral("—"))})};
    QVariantMap schedule = scheduleLabel(campaign);
    // scheduleLabel() returns just the key and its arguments, so the tone is added here.
    schedule.insert("tone", "info");
    lines.append(schedule);
    if (hasText(campaign, "template_name"))
        lines.append(line("campaignsTemplateLabel", {campaign.value("template_name").toString()}));
    if (hasText(campaign, "custom_body"))
        lines.append(
            line("campaignsCustomBodyLabel", {shortened(campaign.value("custom_body").toString())}, {}, 2));
    if (const QString last = shownRunTime(campaign.value("last_run_at")); !last.isEmpty())
        lines.append(line("campaignsLastRunLabel", {last}, "success"));
    if (const QString next = shownRunTime(campaign.value("next_run_at")); !next.isEmpty())
        lines.append(line("campaignsNextRunLabel", {next}, "primary"));
    return card(campaign, textOr(campaign, "name"), lines);
}

} // namespace kalvento
