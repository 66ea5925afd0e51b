/*
 * Runs the bulk campaign screen: a list loaded page by page under a status filter, and the detail
 * of one selected campaign. openDetail() sets the selection and clears the old state, then a
 * coroutine loads the campaign and after it the progress. While the progress says the campaign is
 * active, _decidePolling() attaches the screen to a CampaignFollow from the activity center.
 * Loaded and followed progress both pass through _takeProgress(), which drops answers about
 * another campaign or from before the end.
 */
#include "BulkSmsController.h"

#include "ActivityCenter.h"
#include "ApiDates.h"
#include "AppServices.h"
#include "CampaignFollow.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "SnackBarHost.h"
#include "StatusTable.h"
#include "UiText.h"

namespace kalvento {

namespace {

// The progress's value when it has one, else the campaign's.
QJsonValue latest(const QJsonObject& campaign, const QJsonObject& progress, const char* key)
{
    // A missing or null value falls back, but zero counts as a value: sent_count 0 in the progress
    // wins over 5 in the campaign.
    const QJsonValue value = progress.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? campaign.value(QLatin1String(key)) : value;
}

QString timeOrDash(const QJsonValue& value)
{
    return formatApiTime(value).value_or(QStringLiteral("-"));
}

void presentStatus(const QString& status, QVariantMap& into)
{
    statusTables::bulkCampaignStatuses().present(status, into);
    // A status outside the table shows "All" on grey.
    if (into.value("statusKey").toString().isEmpty())
        into.insert("statusKey", QStringLiteral("messagesStatusAll"));
}

} // namespace

BulkSmsController::BulkSmsController(AppServices* services, QObject* parent)
    : ScreenController(services, parent)
{
    _campaigns.setRoles({"campaignId", "name", "statusKey", "statusText", "statusTone", "total", "sent",
                         "percent", "scheduledAt", "createdAt"},
                        &BulkSmsController::presentCampaign);
    _campaigns.setFilters([this] { return !_filter.isEmpty(); }, [this] { selectFilter({}); });
    _campaigns.setLoader([this](std::optional<QString> cursor) {
        // Read at each load rather than once at setup, so a page is asked for with the filter of
        // that moment. No filter is sent as no status at all.
        const std::optional<QString> status = _filter.isEmpty() ? std::nullopt : std::optional(_filter);
        return this->services()->panelApi()->listBulkSmsPage(cursor, status);
    });
}

BulkSmsController::~BulkSmsController()
{
    // Takes the watched mark off the follow and drops the connections to it.
    _watch(nullptr);
}

ActivityCenter* BulkSmsController::_center() const
{
    return ActivityCenter::of(services());
}

void BulkSmsController::start()
{
    reloadList();
    ActivityCenter* center = _center();
    if (!center)
        return;
    // The activity list's Open: the campaign's detail, whether this screen was open already or not.
    connect(center, &ActivityCenter::openRequested, this, [this](const QString& section) {
        // Targets meant for other sections are left for their own screens.
        if (section == QLatin1String("bulkSms"))
            _openTarget(_center()->takeOpenTarget(section));
    });
    // A request made before the connection above existed reached no slot here, so its target is
    // fetched once directly.
    _openTarget(center->takeOpenTarget(QStringLiteral("bulkSms")));
}

void BulkSmsController::_openTarget(const QVariantMap& target)
{
    // A target without a campaignId gives 0 and opens nothing.
    const qint64 id = target.value("campaignId").toLongLong();
    if (id > 0)
        openDetail(id);
}

bool BulkSmsController::polling() const
{
    return _watched && _watched->item() && _watched->item()->running();
}

void BulkSmsController::_watch(CampaignFollow* follow)
{
    // Returning early for the same follow keeps its signals from being connected twice.
    if (follow == _watched)
        return;
    if (_watched) {
        // Both the follow and its item were connected below, so both must be cut, or the old
        // campaign would keep updating the detail.
        disconnect(_watched, nullptr, this, nullptr);
        disconnect(_watched->item(), nullptr, this, nullptr);
        _watched->setWatched(false);
    }
    _watched = follow;
    if (follow) {
        // The id is bound to the connection, so _takeProgress() can tell which campaign a report
        // is about.
        const qint64 id = follow->id();
        connect(follow, &CampaignFollow::progressed, this,
                [this, id](const QJsonObject& progress) { _takeProgress(id, progress); });
        connect(follow->item(), &ActivityItem::changed, this, &BulkSmsController::detailChanged);
        follow->setWatched(true);
    }
    // Emitted on letting go too, because polling() depends on _watched.
    emit detailChanged();
}

QVariantList BulkSmsController::filters()
{
    // The empty key matches _filter's value when no filter is set.
    QVariantList chips{QVariantMap{{"key", ""}, {"labelKey", "messagesStatusAll"}}};
    for (const char* status : {"queued", "processing", "completed", "partial", "cancelled", "failed"})
        chips.append(QVariantMap{{"key", QString::fromLatin1(status)},
                                 {"labelKey", statusTables::bulkCampaignStatuses().labelKey(status)}});
    return chips;
}

int BulkSmsController::percentOf(qint64 done, qint64 total)
{
    // Rounds down, so 100 appears only once done reaches total: 199 of 200 gives 19900 / 200 = 99.
    // A total of 0 gives 0 instead of a division by zero.
    return total < 1 ? 0 : int(done * 100 / total);
}

QVariantMap BulkSmsController::presentCampaign(const QJsonObject& c)
{
    const qint64 total = jsonCount(c.value("total_recipients"));
    const qint64 sent = jsonCount(c.value("sent_count"));
    QVariantMap row{{"campaignId", jsonCount(c.value("id"))},
                    {"name", c.value("name").toString()},
                    {"total", total},
                    {"sent", sent},
                    {"percent", percentOf(sent, total)},
                    {"scheduledAt", formatApiTime(c.value("scheduled_at")).value_or(QString())},
                    {"createdAt", timeOrDash(c.value("created_at"))}};
    presentStatus(c.value("status").toString(), row);
    return row;
}

QVariantMap BulkSmsController::effectiveDetail(const QJsonObject& campaign, const QJsonObject& progress)
{
    const qint64 total = jsonCount(latest(campaign, progress, "total_recipients"));
    const qint64 sent = jsonCount(latest(campaign, progress, "sent_count"));
    const QJsonValue percent = progress.value("progress_percent");
    const QString originator = campaign.value("originator").toString();
    // Name, originator, body and scheduled time come from the campaign alone, isActive and the
    // error text from the progress alone. The service's own percentage goes first, cut to a whole
    // number (42.9 becomes 42); without one it is worked out from the counts.
    QVariantMap detail{
        {"name", campaign.value("name").toString()},
        {"status", latest(campaign, progress, "status").toString()},
        {"total", total},
        {"sent", sent},
        {"failed", jsonCount(latest(campaign, progress, "failed_count"))},
        {"percent", percent.isDouble() ? int(percent.toDouble()) : percentOf(sent, total)},
        {"isActive", progress.value("is_active").toBool(false)},
        {"errorText", progress.value("error_text").toString()},
        {"scheduledAt", formatApiTime(campaign.value("scheduled_at")).value_or(QString())},
        {"startedAt", timeOrDash(latest(campaign, progress, "started_at"))},
        {"finishedAt", timeOrDash(latest(campaign, progress, "finished_at"))},
        {"originator", originator.isEmpty() ? QStringLiteral("-") : originator},
        {"body", campaign.value("body").toString()},
    };
    const QString status = detail.value("status").toString();
    presentStatus(status, detail);
    // Named in the interface language; a status the client does not know is shown as received.
    const QString key = statusTables::bulkCampaignStatuses().labelKey(status);
    const UiText label = !key.isEmpty()     ? UiText::fromKey(key)
                         : status.isEmpty() ? UiText::received(QStringLiteral("-"))
                                            : UiText::received(status);
    detail.insert("statusLabel", label.toMap());
    return detail;
}

void BulkSmsController::setCurrentTab(int tab)
{
    if (tab == _currentTab)
        return;
    _currentTab = tab;
    emit currentTabChanged();
    // Campaigns move on while another tab is shown; the list shows where they are now.
    if (tab == 1)
        reloadList();
}

void BulkSmsController::reloadList()
{
    if (services())
        _campaigns.reload();
}

void BulkSmsController::selectFilter(const QString& status)
{
    // Choosing the current filter again does not reload the list.
    if (status == _filter)
        return;
    _filter = status;
    emit filterChanged();
    reloadList();
}

void BulkSmsController::openDetail(qint64 id)
{
    // The selection changes first, since late answers are compared with it. The rest is cleared so
    // that the previous campaign does not show under the new id; a _finalSeen left true would make
    // _takeProgress() drop the new campaign's active progress.
    _selectedId = id;
    _detail = {};
    _progress = {};
    _finalSeen = false;
    _watch(nullptr);
    emit detailChanged();
    // Returns at once when the detail tab is already open, so the load below is a call of its own.
    setCurrentTab(2);
    refreshDetail();
}

void BulkSmsController::refreshDetail()
{
    if (services() && _selectedId > 0)
        _refreshDetail(_selectedId);
}

QCoro::Task<void> BulkSmsController::_refreshDetail(qint64 id)
{
    QCoro::Task<QJsonObject> loadCampaign = services()->panelApi()->getBulkSms(id);
    const FailureHandler onFailure = [this](const Failure& failure) {
        services()->snackBarHost()->showInfo(failure.text.resolved());
    };
    const std::optional<QJsonObject> campaign =
        co_await attempt(_detailLoading, std::move(loadCampaign), onFailure);
    // Another campaign may have been opened during the wait; its detail must not be overwritten.
    if (!campaign || id != _selectedId)
        co_return;
    _detail = *campaign;
    // Shows the campaign before its progress is there; effectiveDetail() then uses the campaign's
    // own counts.
    emit detailChanged();

    QCoro::Task<QJsonObject> loadProgress = services()->panelApi()->getBulkSmsProgress(id);
    // A failed progress keeps what is shown.
    const FailureHandler quiet = [](const Failure&) {};
    const std::optional<QJsonObject> progress =
        co_await attempt(_progressLoading, std::move(loadProgress), quiet);
    if (!progress)
        co_return;
    // Has to run before _decidePolling(), which reads the _progress and _finalSeen stored here.
    _takeProgress(id, *progress);
    _decidePolling();
}

void BulkSmsController::_takeProgress(qint64 id, const QJsonObject& progress)
{
    if (id != _selectedId)
        return; // about a campaign no longer shown
    const bool active = progress.value("is_active").toBool(false);
    // Two sources can answer out of order: a load sent before the end may arrive after the follow
    // reported it, still saying active.
    if (_finalSeen && active)
        return; // older than the final answer already shown
    _progress = progress;
    if (progress.value("is_final").toBool(false)) {
        _finalSeen = true;
        // The follow ends with it (and tells the user once), also when this screen saw the end first.
        if (CampaignFollow* follow = _center() ? _center()->campaign(id) : nullptr)
            follow->take(progress);
        // Nothing more is to come after the final answer, so the screen lets go of the follow.
        _watch(nullptr);
    }
    emit detailChanged();
}

void BulkSmsController::_decidePolling()
{
    ActivityCenter* center = _center();
    if (!center || !_progress.value("is_active").toBool(false) || _finalSeen) {
        _watch(nullptr);
        return;
    }
    // Progress values replace campaign values of the same name, so the follow starts from the
    // newest known state, for example "processing" instead of "queued".
    QJsonObject known = _detail;
    for (auto it = _progress.begin(); it != _progress.end(); ++it)
        known.insert(it.key(), *it);
    // After a refresh that yields the follow already watched, _watch() changes nothing.
    _watch(center->followCampaign(_selectedId, known));
}

void BulkSmsController::cancelSelected()
{
    // A second press while the first request is still running is ignored.
    if (services() && _selectedId > 0 && !_cancelling)
        _cancel(_selectedId);
}

QCoro::Task<void> BulkSmsController::_cancel(qint64 id)
{
    QCoro::Task<QJsonObject> request = services()->panelApi()->cancelBulkSms(id);
    const FailureHandler onFailure = [this](const Failure& failure) { showFailureSnack(failure); };
    // No result means the request failed, and onFailure has already told the user.
    if (!co_await attempt(_cancelling, std::move(request), onFailure))
        co_return;
    services()->snackBarHost()->showSuccess(qtTrId("bulkCancelSuccess"));
    // A campaign may have no follow; if there is one, it is asked soon instead of waiting for its
    // next turn.
    if (CampaignFollow* follow = _center()->campaign(id))
        _center()->polls()->askSoon(follow->pollHandle());
    // The cancellation shows in both places, so the detail and the list are both loaded again.
    refreshDetail();
    reloadList();
}

void BulkSmsController::campaignCreated(qint64 id)
{
    reloadList();
    // The form reports id 0 when the service's answer named none; then the reloaded list is all
    // there is to show.
    if (id > 0)
        openDetail(id);
}

} // namespace kalvento
