/*
 * Keeps one list of long-running work and reports on it to the user. Campaigns and payments are
 * found by key, so asking to follow something that still runs returns the existing follow, while
 * anything else gets a new item and follow. Changes in the list model drive the running count, and
 * an ended item reaches the user through presenters, a desktop notification or a snack bar. A
 * session number, raised when everything is stopped, lets a discovery that is still waiting for an
 * answer see that it is out of date.
 */
#include "ActivityCenter.h"

#include "AppServices.h"
#include "CampaignFollow.h"
#include "PanelApi.h"
#include "PaymentFollow.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QWindow>

namespace kalvento {

// Looks among the direct children of the services object and creates the center there when none is
// found, so the same services object keeps giving the same center. A null services object gives
// null.
ActivityCenter* ActivityCenter::of(AppServices* services)
{
    if (!services)
        return nullptr;
    auto* center = services->findChild<ActivityCenter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!center) {
        center = new ActivityCenter(services);
        // QML receives this pointer through Activities.of; explicit C++ ownership keeps the
        // JavaScript engine from deleting an object that its parent, the services object, deletes.
        QQmlEngine::setObjectOwnership(center, QQmlEngine::CppOwnership);
    }
    return center;
}

ActivityCenter::ActivityCenter(AppServices* services) : QObject(services), _services(services)
{
    _windowActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    connect(&_items, &QAbstractItemModel::rowsInserted, this, &ActivityCenter::_countRunning);
    connect(&_items, &QAbstractItemModel::rowsRemoved, this, &ActivityCenter::_countRunning);
    connect(&_items, &QAbstractItemModel::modelReset, this, &ActivityCenter::_countRunning);
    // An item that finishes without changing its row causes no reset, insert or removal, so the
    // count also has to follow dataChanged.
    connect(&_items, &QAbstractItemModel::dataChanged, this, &ActivityCenter::_countRunning);
    // The notification carries the key, not a pointer, because the item may have left the list
    // before the click. The window is raised even then.
    connect(&_notifier, &DesktopNotifier::activated, this, [this](const QString& key) {
        _raiseWindow();
        if (ActivityItem* item = find(key))
            item->open();
    });
    if (services)
        connect(services->sessionController(), &SessionController::sessionEnded, this,
                &ActivityCenter::stopAll);
}

ActivityCenter::~ActivityCenter() = default;

ActivityItem* ActivityCenter::find(const QString& key) const
{
    for (ActivityItem* item : _items.items()) {
        if (item->key() == key)
            return item;
    }
    return nullptr;
}

ActivityItem* ActivityCenter::add(ActivityItem* item)
{
    _items.add(item);
    // Connected after the model has made its own connection to the same signal, so the list is
    // already reordered and trimmed when itemFinished goes out.
    connect(item, &ActivityItem::finished, this, [this, item] { emit itemFinished(item); });
    return item;
}

void ActivityCenter::_countRunning()
{
    int running = 0;
    for (const ActivityItem* item : _items.items())
        running += item->running() ? 1 : 0;
    if (running == _runningCount)
        return;
    _runningCount = running;
    emit runningCountChanged();
}

// There is no call to unregister: an entry lapses when its owner is destroyed, and the next
// announcement drops it. Presenters of the same kind are asked in the order they were added, until
// one returns true.
void ActivityCenter::addPresenter(const QString& kind, QObject* owner, Presenter present)
{
    _presenters.append({kind, owner, std::move(present)});
}

void ActivityCenter::announce(ActivityItem* item, const Announcement& announcement)
{
    if (!item || _announced.contains(item->key()))
        return;
    // Marked before the presenters run, so a nested announcement for the same key returns at once.
    _announced.insert(item->key());
    bool presented = false;
    _presenters.removeIf([](const PresenterEntry& entry) { return entry.owner.isNull(); });
    for (const PresenterEntry& entry : std::as_const(_presenters)) {
        if (entry.kind == item->kind() && entry.owner && entry.present(item)) {
            presented = true;
            break;
        }
    }
    // Presenters are asked in either window state, but their answer only matters here while the
    // window is active. In the background a notification goes out even if one took the item; in
    // the foreground a taken item gets no snack bar.
    if (!windowActive())
        _notifier.notify(announcement.title(), announcement.body(), item->key());
    else if (!presented)
        _showSnack(item, announcement);
}

void ActivityCenter::_showSnack(ActivityItem* item, const Announcement& announcement)
{
    if (!_services)
        return;
    SnackBarHost::SnackBar bar = SnackBarHost::make(announcement.body(), announcement.kind);
    bar.relocalize = announcement.body;
    bar.durationMs = 8000;
    if (item->canOpen()) {
        // The bar may outlast the item, which can be trimmed or cleared while the bar is up, so
        // its action holds a guarded pointer and does nothing once the item is gone.
        const QPointer<ActivityItem> target(item);
        bar.actionLabel = item->openText().resolved();
        bar.action = [target] {
            if (target)
                target->open();
        };
    }
    _services->snackBarHost()->show(std::move(bar));
}

void ActivityCenter::_raiseWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->objectName() == QLatin1String("rootWindow")) {
            window->raise();
            window->requestActivate();
            return;
        }
    }
}

void ActivityCenter::requestOpen(const QString& section, const QVariantMap& target)
{
    // Stored before the signal, so a screen created in response can already take its target. A
    // later request for the same section overwrites a target nobody took.
    _openTargets.insert(section, target);
    emit openRequested(section, target);
}

QVariantMap ActivityCenter::takeOpenTarget(const QString& section)
{
    return _openTargets.take(section);
}

CampaignFollow* ActivityCenter::campaign(qint64 id) const
{
    // The follow is a child of its item, so finding the item by key is enough to reach it, and
    // both disappear together.
    ActivityItem* item = find(ActivityItem::keyOf(ActivityItem::campaignKind, QString::number(id)));
    return item ? item->findChild<CampaignFollow*>() : nullptr;
}

CampaignFollow* ActivityCenter::followCampaign(qint64 id, const QJsonObject& known)
{
    if (id <= 0)
        return nullptr;
    // Only a running follow is reused, and it takes in the newly known fields. A finished one is
    // replaced by a new item when add meets the same key.
    if (CampaignFollow* follow = campaign(id); follow && follow->item()->running()) {
        follow->take(known);
        return follow;
    }
    auto* item = new ActivityItem(ActivityItem::campaignKind, QString::number(id));
    auto* follow = new CampaignFollow(this, item, id);
    // Added before the known data is taken, because that data may already be final and end the
    // item at once; the list and itemFinished must be connected by then. In that case start does
    // nothing.
    add(item);
    follow->take(known);
    follow->start();
    return follow;
}

void ActivityCenter::setCampaignWatched(qint64 id, bool watched)
{
    if (CampaignFollow* follow = campaign(id))
        follow->setWatched(watched);
}

PaymentFollow* ActivityCenter::payment(const QString& orderRef) const
{
    ActivityItem* item = find(ActivityItem::keyOf(ActivityItem::paymentKind, orderRef));
    return item ? item->findChild<PaymentFollow*>() : nullptr;
}

PaymentFollow* ActivityCenter::followPayment(const QString& orderRef, const QString& packageName)
{
    if (orderRef.isEmpty())
        return nullptr;
    if (PaymentFollow* follow = payment(orderRef); follow && follow->item()->running())
        return follow;
    auto* item = new ActivityItem(ActivityItem::paymentKind, orderRef);
    auto* follow = new PaymentFollow(this, item, orderRef, packageName);
    add(item);
    follow->start();
    return follow;
}

void ActivityCenter::sessionStarted()
{
    discoverRunningCampaigns();
}

void ActivityCenter::discoverRunningCampaigns()
{
    if (_services)
        _discover(_session);
}

// Runs detached from its caller. The session number is a parameter, so the coroutine keeps the
// value it began with and can compare it with the current one after each answer.
QCoro::Task<void> ActivityCenter::_discover(quint64 session)
{
    QPointer<ActivityCenter> self(this);
    // A page of each active status is plenty for a person to follow; the rest stay in the list screen.
    for (const char* status : {"queued", "processing"}) {
        std::optional<QString> cursor;
        // At most five pages are read for each status, so one discovery makes no more than ten
        // list requests.
        for (int page = 0; page < 5; ++page) {
            ListPage found;
            bool failed = false;
            try {
                const std::optional<QString> wanted = QString::fromLatin1(status);
                found = co_await _services->panelApi()->listBulkSmsPage(cursor, wanted);
            } catch (...) {
                failed = true;
            }
            // Also after a failure: the services may have gone with the center (their requests fail then).
            if (!self || session != _session)
                co_return;
            // Leaves only the page loop, so a failure for queued campaigns still lets the
            // processing ones be looked up.
            if (failed)
                break; // a failed look finds nothing now; campaigns started here are followed anyway
            for (const QJsonObject& campaign : std::as_const(found.rows))
                followCampaign(qint64(campaign.value("id").toDouble()), campaign);
            // A next cursor equal to the one just used would fetch the same page again, so it ends
            // the loop like a missing one.
            if (!found.hasMore.value_or(false) || !found.nextCursor || found.nextCursor == cursor)
                break;
            cursor = found.nextCursor;
        }
    }
}

void ActivityCenter::stopAll()
{
    // Raised before anything is stopped, so a discovery waiting for its page returns without
    // adding items to the emptied list.
    ++_session;
    // A copy: each stop reorders the list under the loop.
    const QList<ActivityItem*> running = _items.items();
    // Stopping may also trim finished items out of the model, but they are deleted through the
    // event loop, so the pointers in the copy stay valid throughout this loop.
    for (ActivityItem* item : running)
        item->stop();
    _items.clear();
}

} // namespace kalvento
