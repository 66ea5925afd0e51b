// Desktop notifications against a stand-in notification service on the test's session bus.
#include "DesktopNotifier.h"
#include "FakeNotifications.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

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
        QVERIFY(waitUntil([&] { return fake.notices().size() == 1; }));
        const FakeNotifications::Notice notice = fake.notices().first();
        QCOMPARE(notice.summary, QStringLiteral("Kampanya sona erdi"));
        QCOMPARE(notice.body, QStringLiteral("Mayıs kampanyası sona erdi (Tamamlandı)."));
        // The installed icon and launcher, by the same name the package installs them under.
        QCOMPARE(notice.icon, QStringLiteral("app.kalvento.Client"));
        QCOMPARE(notice.hints.value("desktop-entry").toString(), QStringLiteral("app.kalvento.Client"));
        QTest::qWait(200); // the answer with the id comes back

        emit fake.ActionInvoked(99, "default"); // someone else's notification
        QVERIFY(fake.activateLast());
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
