/*
 * Plays a notification service over D-Bus from inside the test process. The constructor opens a
 * named connection, and start() must succeed before calls can reach Notify, which appends each one
 * to _notices. The list readers and activateLast work from that same list, so clear() affects them
 * all.
 */
#include "FakeNotifications.h"

namespace kalvento::test {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString connectionName = QStringLiteral("fake-notifications");
// Ids as a real service hands them out: counted, never 0.
constexpr uint firstId = 41;
} // namespace

FakeNotifications::FakeNotifications()
    : _bus(std::make_unique<QDBusConnection>(
          QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)))
{}

FakeNotifications::~FakeNotifications()
{
    if (_registered) {
        _bus->unregisterObject(path);
        _bus->unregisterService(service);
    }
    _bus.reset();
    QDBusConnection::disconnectFromBus(connectionName);
}

bool FakeNotifications::start()
{
    // The chain stops at the first failure, so the object is exported after the name is taken.
    _registered =
        _bus->isConnected() && _bus->registerService(service) &&
        _bus->registerObject(path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    return _registered;
}

QStringList FakeNotifications::summaries() const
{
    QStringList found;
    for (const Notice& notice : _notices)
        found.append(notice.summary);
    return found;
}

QStringList FakeNotifications::bodies() const
{
    QStringList found;
    for (const Notice& notice : _notices)
        found.append(notice.body);
    return found;
}

bool FakeNotifications::activateLast(const QString& action)
{
    if (_notices.isEmpty())
        return false;
    emit ActionInvoked(_notices.last().id, action);
    return true;
}

uint FakeNotifications::Notify(const QString& appName, uint, const QString& icon, const QString& summary,
                               const QString& body, const QStringList& actions, const QVariantMap& hints, int)
{
    // The first notice gets 41 and the second 42; after clear() the count restarts at 41.
    const uint id = firstId + uint(_notices.size());
    _notices.append({id, appName, icon, summary, body, actions, hints});
    // Emitted after the append, so a listener already finds the new notice in notices().
    emit noticed();
    return id;
}

} // namespace kalvento::test
