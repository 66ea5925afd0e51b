/*
 * Follows the desktop's colour preference over D-Bus. The constructor subscribes to changes and
 * then sends one asynchronous read; both results go through _apply, which unwraps the value, maps
 * it to a Preference and emits only on a real change. Without a bus connection neither happens and
 * the preference stays none.
 */
#include "DesktopColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace kalvento {

namespace {
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Portals of version 1 wrap the value in a second variant; later ones may not.
QVariant unwrap(QVariant value)
{
    // Peels off every layer, so a variant holding a variant holding 1 gives 1, and a plain 1
    // passes through untouched.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

const QString DesktopColorScheme::service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopColorScheme::path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString DesktopColorScheme::interface = QStringLiteral("org.freedesktop.portal.Settings");

DesktopColorScheme::DesktopColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent), _bus(std::move(bus))
{
    if (!_bus.isConnected())
        return;
    // Subscribing comes before reading, so a change made between the two is not missed.
    _bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(_onSettingChanged(QString, QString, QDBusVariant)));
    _readInitial();
}

void DesktopColorScheme::_readInitial()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    // Never blocks the window: a missing or slow portal only delays the desktop's choice.
    auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // On an error the preference stays as it is. After a signalled change this answer may be
        // the older value and would overwrite the newer one.
        if (reply.isError() || _changedWhileReading)
            return;
        _apply(reply.value().variant());
    });
}

void DesktopColorScheme::_onSettingChanged(const QString& nameSpace, const QString& key,
                                           const QDBusVariant& value)
{
    // The portal signals every setting it serves through this one signal, so others are filtered
    // out.
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    _changedWhileReading = true;
    _apply(value.variant());
}

void DesktopColorScheme::_apply(const QVariant& value)
{
    const QVariant inner = unwrap(value);
    // 1 is dark and 2 is light; any other number, or a value that is not a number, counts as no
    // preference.
    bool ok = false;
    const uint code = inner.toUInt(&ok);
    Preference next = Preference::none;
    if (ok && code == 1)
        next = Preference::dark;
    else if (ok && code == 2)
        next = Preference::light;
    if (next == _preference)
        return;
    _preference = next;
    emit preferenceChanged();
}

} // namespace kalvento
