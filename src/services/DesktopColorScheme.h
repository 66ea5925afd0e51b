#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

namespace kalvento {

// The desktop's light or dark preference, read from the XDG desktop portal's settings and followed
// while the program runs. Without a portal (or with one that does not say) there is no preference.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Preference { none, dark, light };

    explicit DesktopColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                                QObject* parent = nullptr);

    Preference preference() const { return _preference; }

    // The portal's settings address, for a stand-in portal in tests.
    static const QString service;
    static const QString path;
    static const QString interface;

signals:
    void preferenceChanged();

private slots:
    void _onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void _readInitial();
    void _apply(const QVariant& value);

    QDBusConnection _bus;
    Preference _preference = Preference::none;
    // A change signalled before the first read answers is newer than that answer.
    bool _changedWhileReading = false;
};

} // namespace kalvento
