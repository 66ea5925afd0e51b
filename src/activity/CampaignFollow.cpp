/*
 * Follows one campaign by polling and turns the answers into what its activity item shows. Known
 * fields and poll answers all pass through take, which merges them into one state, redraws the
 * item and adapts the poll interval. The first progress answer marked final finishes the item,
 * removes the poll and announces the end. Cancelling only sends the request; the end still arrives
 * through a poll.
 */
#include "CampaignFollow.h"

#include "ActivityCenter.h"
#include "ApiDates.h"
#include "AppServices.h"
#include "JsonValues.h"
#include "PanelApi.h"
#include "StatusTable.h"

namespace kalvento {

namespace {

QString toneOf(const QString& status)
{
    return toneName(statusTables::bulkCampaignStatuses().tone(status));
}

} // namespace

// The item is the parent, so the follow lives no longer than the item whose handlers capture it.
// The last step already fills the item, which reads as unnamed and waiting until data is taken.
CampaignFollow::CampaignFollow(ActivityCenter* center, ActivityItem* item, qint64 id)
    : QObject(item), _center(center), _id(id)
{
    item->setCancelHandler([this] { cancel(); }, true);
    item->setCancelAllowed(false);
    item->setOpenHandler(
        [this] {
            if (_center)
                _center->requestOpen(QStringLiteral("bulkSms"), {{"campaignId", _id}});
        },
        UiText::fromKey("activityOpenCampaign"));
    item->setStopHandler([this] {
        if (_center)
            _center->polls()->remove(_poll);
    });
    // A role change can grant or withdraw the right to send, so the Cancel state is worked out
    // again.
    if (center && center->services())
        connect(center->services()->roles(), &RolePolicy::changed, this, &CampaignFollow::_present);
    _present();
}

ActivityItem* CampaignFollow::item() const
{
    return static_cast<ActivityItem*>(parent());
}

// Accepts both campaign rows and progress answers; is_active or is_final marks the latter. Only
// is_final set to true ends the follow, whatever the status text says.
void CampaignFollow::take(const QJsonObject& known)
{
    if (known.isEmpty())
        return;
    const bool isProgress = known.contains("is_active") || known.contains("is_final");
    if (isProgress && _finalSeen)
        return; // the end is known: a later answer is older news or the same again
    // Fields are merged, not replaced: a name from the campaign list survives a progress answer
    // that lacks it or sends it as null.
    for (auto it = known.begin(); it != known.end(); ++it) {
        if (!it->isNull() && !it->isUndefined())
            _state.insert(it.key(), *it);
    }
    if (isProgress) {
        _progress = known;
        // A campaign the list already calls final needs no poll; one with is_final in the progress ends.
        if (known.value("is_final").toBool(false) && !_finalSeen) {
            // Set before the redraw, because _present finishes the item only when it sees this
            // flag. _finish then removes the poll and announces the end.
            _finalSeen = true;
            _present();
            emit progressed(known);
            _finish();
            return;
        }
        emit progressed(known);
    }
    _present();
    _adjustInterval();
}

// Does nothing when the data taken beforehand was already final, or when the poll is in the queue.
void CampaignFollow::start()
{
    if (!_center || _finalSeen || _center->polls()->contains(_poll))
        return;
    PollQueue::Subject subject;
    subject.interval = _center->pollIntervals().campaign;
    const QPointer<AppServices> services = _center->services();
    const qint64 id = _id;
    // This lambda returns the API's task and is not a coroutine itself, so its captures need not
    // outlive the call. It holds the services and the id instead of the follow.
    subject.fetch = [services, id]() -> QCoro::Task<QJsonObject> {
        if (!services)
            throw std::runtime_error("signed out");
        return services->panelApi()->getBulkSmsProgress(id);
    };
    subject.answered = [this](const QJsonObject& progress) { take(progress); };
    _poll = _center->polls()->add(this, std::move(subject));
    // The subject starts with the normal interval; a campaign already known to be scheduled for
    // later is slowed down at once.
    _adjustInterval();
}

void CampaignFollow::_adjustInterval()
{
    if (!_center || !_center->polls()->contains(_poll))
        return;
    // A campaign queued for a later time: asked every 30 seconds until a minute before it.
    const QDateTime due = parseIso8601(_state.value("scheduled_at").toString()).value_or(QDateTime());
    // Due in ten minutes gives the long interval, due in 45 seconds the short one; a missing or
    // unreadable date also gives the short one. This is judged again after each answer, so with
    // the default 30 seconds a check made 75 seconds ahead stays slow and the next, at about 45,
    // speeds up.
    const bool later = _state.value("status").toString() == QLatin1String("queued") && due.isValid() &&
                       QDateTime::currentDateTimeUtc().secsTo(due) > 60;
    const ActivityCenter::PollIntervals& intervals = _center->pollIntervals();
    _center->polls()->setInterval(_poll, later ? intervals.campaignLater : intervals.campaign);
}

void CampaignFollow::setWatched(bool watched)
{
    if (_center)
        _center->polls()->setUrgent(_poll, watched);
}

// Rebuilds everything the item shows from the merged state, so it can be called after any change;
// the item's setters drop values that are the same.
void CampaignFollow::_present()
{
    ActivityItem* shown = item();
    const QString name = _state.value("name").toString();
    shown->setTitle(name.isEmpty() ? UiText::fromKey("activityCampaignUnnamed", {QString::number(_id)})
                                   : UiText::received(name));
    const QString status = _state.value("status").toString();
    // A status in the table gets its translated label, an empty one reads as waiting, and an
    // unknown one is shown as received.
    const QString labelKey = statusTables::bulkCampaignStatuses().labelKey(status);
    const UiText statusText = !labelKey.isEmpty() ? UiText::fromKey(labelKey)
                              : status.isEmpty()  ? UiText::fromKey("activityWaiting")
                                                  : UiText::received(status);
    const qint64 total = jsonCount(_state.value("total_recipients"));
    const qint64 sent = jsonCount(_state.value("sent_count"));
    const qint64 failed = jsonCount(_state.value("failed_count"));
    shown->setDetail(UiText::fromKey(
        "activityCampaignCounts", {QString::number(sent), QString::number(total), QString::number(failed)}));
    // The service's percentage wins, so 45 becomes 0.45. Otherwise 30 sent and 10 failed of 80
    // give 0.5, and with no total the progress stays as it was, at first the moving bar.
    const QJsonValue percent = _progress.value("progress_percent");
    if (percent.isDouble())
        shown->setProgress(percent.toDouble() / 100.0);
    else if (total > 0)
        shown->setProgress(double(sent + failed) / double(total));
    if (_finalSeen) {
        shown->setProgress(1);
        shown->setFinished(statusText, toneOf(status));
        return;
    }
    shown->setStateText(statusText, QStringLiteral("neutral"));
    // Cancel is offered while the service says the campaign is still being worked on, to a role that
    // may send.
    AppServices* services = _center ? _center->services() : nullptr;
    // The status is checked besides is_active because a campaign known only from a list row has no
    // progress answer yet. Cancel stays off while a request is under way.
    shown->setCancelAllowed(!_cancelling && services && services->roles()->maySend() &&
                            (_progress.value("is_active").toBool(false) ||
                             status == QLatin1String("queued") || status == QLatin1String("processing")));
}

void CampaignFollow::_finish()
{
    if (!_center)
        return;
    _center->polls()->remove(_poll);
    // The texts are built from copies of these values, so they can be built again, in the language
    // then in use, after the follow is gone.
    const QString name = _state.value("name").toString();
    const QString status = _state.value("status").toString();
    const QString labelKey = statusTables::bulkCampaignStatuses().labelKey(status);
    const QString sent = QString::number(jsonCount(_state.value("sent_count")));
    const QString total = QString::number(jsonCount(_state.value("total_recipients")));
    const QString failed = QString::number(jsonCount(_state.value("failed_count")));
    const qint64 id = _id;
    ActivityCenter::Announcement announcement;
    announcement.title = [] { return qtTrId("bulkNotifyFinishedTitle"); };
    announcement.body = [=] {
        const QString shownName = name.isEmpty() ? qtTrId("activityCampaignUnnamed").arg(id) : name;
        const QString shownStatus = labelKey.isEmpty() ? status : qtTrId(labelKey.toUtf8().constData());
        return UiText::fill(qtTrId("activityCampaignEnded"), {shownName, shownStatus, sent, total, failed});
    };
    announcement.kind = status == QLatin1String("completed") ? SnackBarHost::Kind::Success
                        : status == QLatin1String("failed")  ? SnackBarHost::Kind::Error
                                                             : SnackBarHost::Kind::Info;
    _center->announce(item(), announcement);
}

// Must be the way into _cancel, which uses the center and services unchecked. It also turns away a
// second request while one is running.
void CampaignFollow::cancel()
{
    if (!_cancelling && !_finalSeen && _center && _center->services())
        _cancel();
}

QCoro::Task<void> CampaignFollow::_cancel()
{
    QPointer<CampaignFollow> self(this);
    const QPointer<AppServices> services = _center->services();
    // Set and shown before the request is sent, so Cancel disappears for as long as the answer
    // takes.
    _cancelling = true;
    _present();
    std::exception_ptr failure;
    try {
        co_await services->panelApi()->cancelBulkSms(_id);
    } catch (...) {
        failure = std::current_exception();
    }
    // Sign-out may have deleted the follow during the wait, so no member is touched before this
    // check.
    if (!self)
        co_return;
    _cancelling = false;
    if (services) {
        if (failure)
            services->snackBarHost()->showError(UiText::forFailure(failure).resolved());
        else
            services->snackBarHost()->showSuccess(qtTrId("bulkCancelSuccess"));
    }
    // Success does not finish the item. An early poll is requested, and the item ends when an
    // answer says the campaign is final.
    if (!failure) {
        emit cancelled();
        if (_center)
            _center->polls()->askSoon(_poll);
    }
    // Brings Cancel back after a failed request if the campaign still allows it.
    _present();
}

} // namespace kalvento
