#pragma once

#include "ActivityItem.h"
#include "ActivityListModel.h"
#include "AppServices.h"
#include "DesktopNotifier.h"
#include "PollQueue.h"
#include "SnackBarHost.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace kalvento {

class CampaignFollow;
class PaymentFollow;

// The one owner of long work in a session: campaigns followed to their end, payment orders, exports
// and uploads. Screens start work through it and show what it holds, so leaving a section, F5 or a
// reload after reconnecting stops and loses nothing. It belongs to the services object (created on
// first use, kept for the run); sign-out stops what runs and empties the list.
//
// When an item ends it is announced once: a desktop notification while the window is in the
// background (a click raises the window and opens the item), a snack bar while it is active.
class ActivityCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached with Activities.of(services)")
    Q_PROPERTY(kalvento::ActivityListModel* items READ items CONSTANT)
    Q_PROPERTY(int runningCount READ runningCount NOTIFY runningCountChanged)
public:
    static constexpr int pollSlots = 4;

    // How often follows ask; tests shorten them.
    struct PollIntervals {
        std::chrono::milliseconds campaign{3000};
        // A campaign due later than a minute from now.
        std::chrono::milliseconds campaignLater{30000};
        std::chrono::milliseconds payment{5000};
    };

    // The services' own center, made on first use.
    static ActivityCenter* of(AppServices* services);

    explicit ActivityCenter(AppServices* services);
    ~ActivityCenter() override;

    AppServices* services() const { return _services; }
    ActivityListModel* items() { return &_items; }
    int runningCount() const { return _runningCount; }
    PollQueue* polls() { return &_polls; }
    const PollIntervals& pollIntervals() const { return _intervals; }
    // Applies to follows started afterwards.
    void setPollIntervals(const PollIntervals& intervals) { _intervals = intervals; }
    ActivityItem* find(const QString& key) const;

    // Takes the item into the list; one that finished with the same key is replaced.
    ActivityItem* add(ActivityItem* item);

    // Tells the user once that the item ended (never again for the same key in this run). A live
    // presenter of its kind (the open screen that shows it its own way, such as the paid dialog) may
    // take it; the desktop is still told while the window is in the background.
    struct Announcement {
        std::function<QString()> title;
        std::function<QString()> body;
        SnackBarHost::Kind kind = SnackBarHost::Kind::Info;
    };
    void announce(ActivityItem* item, const Announcement& announcement);
    bool announced(const QString& key) const { return _announced.contains(key); }
    // Returns true when it showed the item itself.
    using Presenter = std::function<bool(ActivityItem* item)>;
    void addPresenter(const QString& kind, QObject* owner, Presenter present);

    // Asks the shell to show a section, with what in it (a campaign's detail, the history tab).
    void requestOpen(const QString& section, const QVariantMap& target = {});
    // What the section's screen should show as it opens; asked once.
    Q_INVOKABLE QVariantMap takeOpenTarget(const QString& section);

    // Whether the user is looking at the window; tests replace it.
    void setWindowActiveProbe(std::function<bool()> probe) { _windowActive = std::move(probe); }
    bool windowActive() const { return _windowActive(); }
    DesktopNotifier* notifier() { return &_notifier; }

    // Campaigns. Follows the campaign until it is final (3-second polls within the cap); the known
    // campaign or progress seeds what the item shows. Returns the follow, also one that ran already.
    CampaignFollow* followCampaign(qint64 id, const QJsonObject& known = {});
    CampaignFollow* campaign(qint64 id) const;
    // The campaign whose detail is open is asked about every 3 seconds outside the cap.
    void setCampaignWatched(qint64 id, bool watched);
    // Finds campaigns that were running before this session (another device, a restart) and follows them.
    void discoverRunningCampaigns();

    // Payment orders: each order is its own item, followed every 5 seconds, at most 60 times.
    PaymentFollow* followPayment(const QString& orderRef, const QString& packageName);
    PaymentFollow* payment(const QString& orderRef) const;

    // A signed-in session begins (the shell opened): running campaigns are looked for.
    Q_INVOKABLE void sessionStarted();
    // Stops every running item (uploads and exports leave nothing behind; follows stop asking) and
    // empties the list. Sign-out and quit.
    Q_INVOKABLE void stopAll();

signals:
    void runningCountChanged();
    void openRequested(const QString& section, const QVariantMap& target);
    // An item reached its end (done, failed, cancelled or stopped).
    void itemFinished(kalvento::ActivityItem* item);

private:
    void _countRunning();
    void _raiseWindow();
    void _showSnack(ActivityItem* item, const Announcement& announcement);
    QCoro::Task<void> _discover(quint64 session);

    struct PresenterEntry {
        QString kind;
        QPointer<QObject> owner;
        Presenter present;
    };

    QPointer<AppServices> _services;
    ActivityListModel _items;
    PollQueue _polls{pollSlots};
    DesktopNotifier _notifier;
    QSet<QString> _announced;
    QList<PresenterEntry> _presenters;
    QHash<QString, QVariantMap> _openTargets;
    std::function<bool()> _windowActive;
    int _runningCount = 0;
    PollIntervals _intervals;
    // Bumped by every sign-out: a discovery of an earlier session finds nothing to add.
    quint64 _session = 0;
};

// QML's way to the center: Activities.of(services).
class Activities : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static kalvento::ActivityCenter* of(kalvento::AppServices* services)
    {
        return ActivityCenter::of(services);
    }
};

} // namespace kalvento
