// Desktop notifications against a stand-in notification service on the test's session bus.
#include "DesktopNotifier.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Answers Notify with an id and can report a click, on a bus connection of its own.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    FakeNotifications()
    {
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications")));
    }
    ~FakeNotifications() override
    {
        bus->unregisterObject(path);
        bus->unregisterService(service);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }
    bool start()
    {
        return bus->registerService(service) &&
               bus->registerObject(path, this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    }

    std::unique_ptr<QDBusConnection> bus;
    QStringList titles;
    QStringList bodies;
    QStringList icons;
    QVariantMap lastHints;

public slots:
    uint Notify(const QString&, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int)
    {
        icons.append(icon);
        lastHints = hints;
        titles.append(summary);
        bodies.append(body);
        return uint(40 + titles.size());
    }

signals:
    void ActionInvoked(uint id, const QString& action);
};

} // namespace

class DesktopNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void notifiesAndReportsTheClick()
    {
        FakeNotifications fake;
        QVERIFY(fake.start());
        DesktopNotifier notifier;
        QSignalSpy activated(&notifier, &DesktopNotifier::activated);
        notifier.notify("Kampanya sona erdi", "Mayıs kampanyası sona erdi (Tamamlandı).", "17");
        QVERIFY(waitUntil([&] { return fake.titles.size() == 1; }));
        QCOMPARE(fake.bodies.first(), QStringLiteral("Mayıs kampanyası sona erdi (Tamamlandı)."));
        // The installed icon and launcher, by the same name the package installs them under.
        QCOMPARE(fake.icons.first(), QStringLiteral("app.kalvento.Client"));
        QCOMPARE(fake.lastHints.value("desktop-entry").toString(), QStringLiteral("app.kalvento.Client"));
        QTest::qWait(200); // the answer with the id comes back

        emit fake.ActionInvoked(99, "default"); // someone else's notification
        emit fake.ActionInvoked(41, "default");
        QVERIFY(waitUntil([&] { return activated.size() == 1; }));
        QCOMPARE(activated.first().first().toString(), QStringLiteral("17"));
    }

    void withoutAServiceNothingHappens()
    {
        DesktopNotifier notifier;
        QSignalSpy activated(&notifier, &DesktopNotifier::activated);
        notifier.notify("title", "body", "1");
        QTest::qWait(300);
        QCOMPARE(activated.size(), 0);
    }
};

QTEST_GUILESS_MAIN(DesktopNotifierTest)
#include "tst_desktop_notifier.moc"
