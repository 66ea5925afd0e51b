/*
 * Sends notifications over the session bus and turns clicks on them back into the caller's tags.
 * notify sends the call without waiting; the service's reply carries the id it gave the notice,
 * and _tags links that id to the tag. When an action signal comes, the id is looked up there and
 * activated is emitted with the tag.
 */
#include "DesktopNotifier.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

namespace kalvento {

namespace {
constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* path = "/org/freedesktop/Notifications";
constexpr const char* interface = "org.freedesktop.Notifications";
} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent)
{
    QDBusConnection::sessionBus().connect(QString::fromLatin1(service), QString::fromLatin1(path),
                                          QString::fromLatin1(interface), QStringLiteral("ActionInvoked"),
                                          this, SLOT(_onActionInvoked(uint, QString)));
}

void DesktopNotifier::notify(const QString& title, const QString& body, const QString& tag)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("Notify"));
    // Actions go as pairs of key and label; "default" is the key reported for a click on the
    // notice itself.
    const QStringList actions{QStringLiteral("default"), title};
    // The installed launcher's icon and entry, so that the notice carries the program's own face.
    const QString appId = QString::fromLatin1(build::appId);
    const QVariantMap hints{{QStringLiteral("desktop-entry"), appId}};
    // Order and types must match the Notify signature, hence the explicit uint and int. The 0
    // means a new notice instead of replacing one, and -1 leaves the display time to the service.
    call << QCoreApplication::applicationName() << uint(0) << appId << title << body << actions << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The id is known only once the reply is in, so the tag travels in the lambda until then.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        // Without a notification service there is simply no notification.
        if (!reply.isError())
            _tags.insert(reply.value(), tag);
        w->deleteLater();
    });
}

void DesktopNotifier::_onActionInvoked(uint id, const QString& action)
{
    // Action signals can concern other programs' notices too; their ids are not in _tags.
    const auto it = _tags.constFind(id);
    if (it == _tags.constEnd() || action != u"default")
        return;
    emit activated(*it);
}

} // namespace kalvento
