/*
 * Creates a bulk campaign and carries the request's outcome to the activity list, to a waiting
 * form and to the campaign follower. start() builds the job and launches _run(), which awaits the
 * request, stores its result or failure in the shared outcome and lets _finish() report it. That
 * outcome, which also holds the transfer watch, can outlive the job, so the destructor settles it
 * when the request is still open. Whoever settles it fills in the fields before emitting ended(),
 * because wait() reads them on waking.
 */
#include "UploadJob.h"

#include "ActivityCenter.h"
#include "ActivityItem.h"
#include "AppServices.h"
#include "CampaignFollow.h"
#include "ScreenController.h"
#include "SessionController.h"
#include "SnackBarHost.h"

#include <QCoroSignal>

#include <stdexcept>

namespace kalvento {

UploadJob* UploadJob::start(ActivityCenter* center, const PanelApi::BulkCampaignRequest& campaign)
{
    if (!center || !center->services())
        return nullptr;
    ActivityItem* item = nullptr;
    if (campaign.sourceType == u"file") {
        // Numbers the uploads of this process from "1", so two uploads of the same file get
        // different ids.
        static quint64 serial = 0;
        item = new ActivityItem(ActivityItem::uploadKind, QString::number(++serial));
        item->setTitle(UiText::received(campaign.name));
    }
    // A file upload lives as long as its item; a typed list's request only until it ends.
    auto* job = new UploadJob(center, item, item ? static_cast<QObject*>(item) : center);
    // The item is listed before the request runs: a QCoro task starts at once, so _finish() could
    // run before start() returns.
    if (item)
        center->add(item);
    job->_run(center->services()->panelApi()->createBulkSms(campaign, &job->_state->watch), job->_state);
    return job;
}

UploadJob::UploadJob(ActivityCenter* center, ActivityItem* item, QObject* parent)
    : QObject(parent), _center(center), _item(item)
{
    connect(&_state->watch, &TransferWatch::progressed, this, &UploadJob::_progressed);
    connect(&_state->watch, &TransferWatch::handedOverChanged, this, [this] {
        if (_item) {
            // Past this point a stop could no longer keep the campaign from the service.
            _item->setCancelAllowed(false);
            _item->setStateText(UiText::fromKey(QStringLiteral("activityWaiting")));
        }
        emit progressChanged();
    });
    if (_item) {
        _item->setProgress(-1);
        _item->setStateText(UiText::fromKey(QStringLiteral("bulkUploadProgress"), {QStringLiteral("0")}));
        _item->setCancelHandler([this] { cancel(); });
        _item->setStopHandler([this] { _stop(); });
    }
    // A typed list has no item; the end of the session reaches it here.
    connect(center->services()->sessionController(), &SessionController::sessionEnded, this,
            &UploadJob::_stop);
}

UploadJob::~UploadJob()
{
    // An outcome that _finish() has settled must keep its result; only an open one is turned into
    // a stop.
    if (_state->done)
        return;
    // Gone with the session's list: whoever waits for the outcome learns that it stopped.
    _stopped = true;
    _state->watch.cancel();
    _state->failure = std::make_exception_ptr(std::runtime_error("the upload was stopped"));
    _state->stopped = true;
    _state->done = true;
    emit _state->ended();
}

void UploadJob::_progressed(qint64 sent, qint64 total)
{
    // With 512 of 2048 bytes sent this is 0.25 and the text shows 25; 0.999 shows 99, as int()
    // cuts off the fraction. A total of 0 or less gives -1, and the text stays as it was.
    _progress = total > 0 ? double(sent) / double(total) : -1;
    if (_item && !_state->watch.handedOver()) {
        _item->setProgress(_progress);
        if (_progress >= 0)
            _item->setStateText(UiText::fromKey(QStringLiteral("bulkUploadProgress"),
                                                {QString::number(int(_progress * 100))}));
    }
    emit progressChanged();
}

void UploadJob::cancel()
{
    // This only asks for the stop. The request's own end brings _run() on to _finish(), which
    // decides whether it came in time.
    if (!cancellable())
        return;
    _state->watch.cancel();
    emit progressChanged();
}

void UploadJob::_stop()
{
    // Unlike cancel(), this also acts after the request was handed over, and _stopped keeps a
    // campaign created anyway from being followed.
    if (_state->done)
        return;
    _stopped = true;
    _state->watch.cancel();
}

QCoro::Task<QJsonObject> UploadOutcome::wait(std::shared_ptr<UploadOutcome> outcome)
{
    // An outcome already settled emits no further ended(), so waiting for the signal then would
    // never return.
    if (!outcome->done)
        co_await qCoro(outcome.get(), &UploadOutcome::ended);
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    co_return outcome->result.value_or(QJsonObject());
}

QCoro::Task<void> UploadJob::_run(QCoro::Task<QJsonObject> create, std::shared_ptr<UploadOutcome> outcome)
{
    Q_UNUSED(outcome); // kept in the frame until the request ends, with its watch
    QPointer<UploadJob> self(this);
    std::optional<QJsonObject> result;
    std::exception_ptr failure;
    try {
        result = co_await std::move(create);
    } catch (...) {
        failure = std::current_exception();
    }
    // The job was destroyed during the await. Its destructor has already settled the outcome, so
    // no member may be touched here.
    if (!self)
        co_return;
    _state->result = std::move(result);
    _state->failure = failure;
    _state->done = true;
    _finish();
}

void UploadJob::_finish()
{
    const bool formThere = !_owner.isNull();
    if (!_state->failure) {
        // Without a failure the await returned a value, so result is set. A missing or non-integer
        // id becomes 0 and is not followed.
        const qint64 id = _state->result->value("id").toInteger(0);
        if (_item) {
            _item->setProgress(1);
            _item->setFinished(UiText::fromKey(QStringLiteral("activityUploaded")),
                               QStringLiteral("success"));
        }
        // Created after the session ended: it runs on at the service but is no longer followed here.
        if (_center && !_stopped && id > 0)
            _center->followCampaign(id, *_state->result);
    } else {
        const Failure failure(_state->failure);
        // A stop in time needs no message; one after some of the request went out may have been too late.
        const bool mayHaveGoneThrough =
            failure.api && failure.api->detailKey == QStringLiteral("apiErrorSendInterrupted");
        // A user's cancel that ends in apiErrorSendInterrupted goes on to the error branches,
        // since the campaign may exist. A session stop is reported as cancelled whatever the
        // failure.
        if (_stopped || (_state->watch.cancelled() && !mayHaveGoneThrough)) {
            _state->stopped = true;
            if (_item)
                _item->setFinished(UiText::fromKey(QStringLiteral("statusCancelled")),
                                   QStringLiteral("neutral"));
        } else if (_item) {
            _item->setDetail(failure.text);
            _item->setFinished(UiText::fromKey(QStringLiteral("activityUploadFailed")),
                               QStringLiteral("error"));
            if (!formThere && _center) {
                // Copied into the closure, which may run after the item and this failure are gone.
                const UiText title = _item->title();
                const UiText text = failure.text;
                _center->announce(_item,
                                  {[] { return qtTrId("activityUploadFailed"); },
                                   [title, text] {
                                       return UiText::fromKey(QStringLiteral("activityUploadFailedBody"),
                                                              {title.resolved(), text.resolved()})
                                           .resolved();
                                   },
                                   SnackBarHost::Kind::Error});
            }
        } else if (!formThere && _center && _center->services()) {
            _center->services()->snackBarHost()->showError(failure.text.resolved());
        }
    }
    emit progressChanged();
    emit ended();
    emit _state->ended();
    // Without an item the parent is the center, which would keep the finished job. Deletion is
    // deferred because _run() is still executing on this object.
    if (!_item)
        deleteLater();
}

} // namespace kalvento
