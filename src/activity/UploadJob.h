#pragma once

#include "ActivityItem.h"
#include "PanelApi.h"
#include "TransferWatch.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

namespace kalvento {

class ActivityCenter;

// What one create request came to. Shared by the job and whoever waits for it, so the wait ends even
// when the job went first (with the session's list).
class UploadOutcome : public QObject {
    Q_OBJECT
public:
    bool done = false;
    std::optional<QJsonObject> result;
    std::exception_ptr failure;
    // The user stopped it in time, or the session ended: nothing to tell.
    bool stopped = false;
    // Lives as long as the request, also when the job went first: a stopped request stays stopped.
    TransferWatch watch;

    // The created campaign, or the failure rethrown, once the request ended.
    static QCoro::Task<QJsonObject> wait(std::shared_ptr<UploadOutcome> outcome);

signals:
    void ended();
};

// Creates one bulk campaign in the activity center rather than in the form, so leaving the section
// while a large file goes up drops nothing. A file upload is an item of the list (its name, the part
// sent, Cancel until the whole request went out); a typed list is a short request and shows none. The
// created campaign is followed to its end. While the form that started it is there, it tells the
// outcome itself; a failure after it went is announced (file) or shown (typed list). The end of the
// session aborts an upload in progress, and nothing it created is followed then.
class UploadJob : public QObject {
    Q_OBJECT
public:
    static UploadJob* start(ActivityCenter* center, const PanelApi::BulkCampaignRequest& campaign);
    ~UploadJob() override;

    // The form that waits for the outcome; while it exists it shows a failure itself.
    void setOwner(QObject* owner) { _owner = owner; }
    // The item of a file upload; null for a typed list.
    ActivityItem* item() const { return _item; }
    // 0 to 1 of the request sent; -1 while its size is not known.
    double progress() const { return _progress; }
    bool cancellable() const
    {
        return !_state->done && !_state->watch.handedOver() && !_state->watch.cancelled();
    }
    bool done() const { return _state->done; }
    // Stops the request while it can still be kept from the service.
    void cancel();

    std::shared_ptr<UploadOutcome> outcome() const { return _state; }

signals:
    // The progress or whether it can still be cancelled changed.
    void progressChanged();
    void ended();

private:
    UploadJob(ActivityCenter* center, ActivityItem* item, QObject* parent);
    QCoro::Task<void> _run(QCoro::Task<QJsonObject> create, std::shared_ptr<UploadOutcome> outcome);
    void _progressed(qint64 sent, qint64 total);
    void _stop();
    void _finish();

    QPointer<ActivityCenter> _center;
    QPointer<ActivityItem> _item;
    QPointer<QObject> _owner;
    double _progress = -1;
    bool _stopped = false;
    std::shared_ptr<UploadOutcome> _state = std::make_shared<UploadOutcome>();
};

} // namespace kalvento
