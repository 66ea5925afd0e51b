#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace kalvento {

class ActivityCenter;
class ActivityItem;

// Follows one bulk campaign to its end for the activity list: its progress every 3 seconds (within the
// center's poll cap, or outside it while its detail is open), cancel, and one announcement of the final
// state with its counts. A progress that says "active" after a final one is older and is dropped.
class CampaignFollow : public QObject {
    Q_OBJECT
public:
    CampaignFollow(ActivityCenter* center, ActivityItem* item, qint64 id);

    ActivityItem* item() const;
    qint64 id() const { return _id; }
    // What is known: the campaign's keys with the latest progress's over them.
    const QJsonObject& state() const { return _state; }
    const QJsonObject& progress() const { return _progress; }
    bool finalSeen() const { return _finalSeen; }
    int pollHandle() const { return _poll; }

    // Takes a campaign or progress object (from the list, the detail or a poll).
    void take(const QJsonObject& known);
    void start();
    void setWatched(bool watched);
    // Cancels the campaign at the service; the user has confirmed.
    void cancel();

signals:
    // A progress answer was taken (the open detail shows it).
    void progressed(const QJsonObject& progress);
    void cancelled();

private:
    void _present();
    void _finish();
    QCoro::Task<void> _cancel();
    void _adjustInterval();

    QPointer<ActivityCenter> _center;
    qint64 _id;
    QJsonObject _state;
    QJsonObject _progress;
    bool _finalSeen = false;
    bool _cancelling = false;
    int _poll = 0;
};

} // namespace kalvento
