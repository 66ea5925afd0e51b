#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace kalvento::test {

// A stand-in for the desktop's notification service on the test's session bus, on a bus connection of
// its own: it records every notification it is asked to show and can report a click on one. The tag a
// notifier keeps for a notification never travels over the bus; a click on the id is what brings it back.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        uint id = 0;
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    FakeNotifications();
    ~FakeNotifications() override;

    // Takes the service's name on the bus; false when no session bus runs or another holds it.
    bool start();

    const QList<Notice>& notices() const { return _notices; }
    QStringList summaries() const;
    QStringList bodies() const;
    void clear() { _notices.clear(); }

    // Reports a click on the last notification shown (the "default" action); false when there is none.
    bool activateLast(const QString& action = QStringLiteral("default"));

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

signals:
    void ActionInvoked(uint id, const QString& action);
    // Not on the bus: a notification came in.
    void noticed();

private:
    std::unique_ptr<QDBusConnection> _bus;
    QList<Notice> _notices;
    bool _registered = false;
};

} // namespace kalvento::test
