// Long work that outlives its screen, end to end: the real client against the demo service, with a
// stand-in desktop notification service on the test's session bus and the window in the background.
#include "ActivityCenter.h"
#include "ExternalLink.h"
#include "FakeNotifications.h"
#include "ProgramDriver.h"
#include "UiText.h"

#include <QRegularExpression>

using namespace kalvento;
using namespace kalvento::test;

class ActivityEndToEndTest : public QObject, protected ProgramDriver {
    Q_OBJECT

    FakeNotifications desktop;
    QStringList openedAddresses;
    ExternalLink::Opener defaultOpener = ExternalLink::opener;

    // Signed in as the administrator, with the window behind another one: what ends is told on the
    // desktop.
    ActivityCenter* signedInInTheBackground()
    {
        startClient();
        signIn("admin@kalvento.test");
        if (!waitForPage(Navigator::shellPage()))
            return nullptr;
        ActivityCenter* center = ActivityCenter::of(services.get());
        center->setWindowActiveProbe([] { return false; });
        return center;
    }

    void advanceDemoClock(int seconds)
    {
        const Answer moved = demo->call("POST", "/__demo/clock", QJsonObject{{"advance_seconds", seconds}});
        QVERIFY2(moved.status == 200, moved.body.constData());
    }

    ActivityItem* onlyItemOf(ActivityCenter* center, const QString& kind)
    {
        ActivityItem* found = nullptr;
        for (ActivityItem* item : center->items()->items()) {
            if (item->kind() != kind)
                continue;
            if (found)
                return nullptr;
            found = item;
        }
        return found;
    }

private slots:
    void initTestCase() { QVERIFY(desktop.start()); }

    void init()
    {
        desktop.clear();
        openedAddresses.clear();
        // The "browser": the address is recorded, and the test pays on the page itself.
        ExternalLink::opener = [this](QUrl url) -> QCoro::Task<bool> {
            openedAddresses.append(url.toString());
            co_return true;
        };
        startDemo();
    }

    void cleanup()
    {
        stopAll();
        ExternalLink::opener = defaultOpener;
    }

    void aCampaignEndsWhileTheUserIsInContacts()
    {
        ActivityCenter* center = signedInInTheBackground();
        QVERIFY(center);
        openSection("bulkSms");
        QTRY_VERIFY(find("bulkNewTab"));
        type("bulkName", "Uzun kampanya");
        type("bulkBody", "Merhaba");
        click("bulkSourceManual");
        // Twenty-five numbers: the demo fails every twenty-fifth, so the campaign ends partly sent.
        QStringList numbers;
        for (int i = 1; i <= 25; ++i)
            numbers.append(QStringLiteral("53211100%1").arg(i, 2, 10, QLatin1Char('0')));
        type("bulkManual", numbers.join(' '));
        press("bulkSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("bulkDetailTotal"), QStringLiteral("25"), 10000);

        // Elsewhere, with the section reloaded: the campaign is still followed.
        openSection("contacts");
        QTest::keyClick(window, Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(onlyItemOf(center, ActivityItem::campaignKind), 10000);
        ActivityItem* campaign = onlyItemOf(center, ActivityItem::campaignKind);
        QVERIFY(campaign->running());
        QCOMPARE(desktop.notices().size(), 0);

        advanceDemoClock(120);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.notices().size(), 1, 15000);
        const FakeNotifications::Notice notice = desktop.notices().first();
        QCOMPARE(notice.summary, qtTrId("bulkNotifyFinishedTitle"));
        QCOMPARE(notice.body,
                 UiText::fill(qtTrId("activityCampaignEnded"),
                              {"Uzun kampanya", qtTrId("bulkListStatPartial"), "24", "25", "1"}));
        QVERIFY(!campaign->running());
        QCOMPARE(campaign->detail(), UiText::fromKey("activityCampaignCounts", {"24", "25", "1"}));
        QCOMPARE(currentSection(), QStringLiteral("contacts"));

        // Longer than a poll later, and after another reload, it was still said once.
        QTest::keyClick(window, Qt::Key_F5);
        QTest::qWait(4000);
        QCOMPARE(desktop.notices().size(), 1);
    }

    void aCampaignStartedElsewhereIsFollowedAndItsNoticeOpensIt()
    {
        // Started on another device before this sign-in.
        const QByteArray boundary = "activity-boundary";
        QByteArray body;
        for (const auto& [name, value] : {std::pair<QByteArray, QByteArray>{"name", "Baska cihaz"},
                                          {"body", "Merhaba"},
                                          {"source_type", "manual"},
                                          {"manual_recipients", "5321110001\n5321110002"}})
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                    value + "\r\n";
        body += "--" + boundary + "--\r\n";
        const Answer created =
            demo->callRaw("POST", "/v1/panel/bulk-sms", body, "multipart/form-data; boundary=" + boundary,
                          demo->signIn("admin@kalvento.test"));
        QCOMPARE(created.status, 201);
        const qint64 id = created.data().value("id").toInteger();

        ActivityCenter* center = signedInInTheBackground();
        QVERIFY(center);
        const QString key = ActivityItem::keyOf(ActivityItem::campaignKind, QString::number(id));
        QTRY_VERIFY_WITH_TIMEOUT(center->find(key), 10000);
        openSection("contacts");
        advanceDemoClock(120);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.notices().size(), 1, 15000);
        QCOMPARE(desktop.notices().first().body,
                 UiText::fill(qtTrId("activityCampaignEnded"),
                              {"Baska cihaz", qtTrId("bulkListStatCompleted"), "2", "2", "0"}));

        // A click on it brings the campaign's detail.
        QTest::qWait(200); // the notice's id comes back to the client
        QVERIFY(desktop.activateLast());
        QTRY_COMPARE_WITH_TIMEOUT(currentSection(), QStringLiteral("bulkSms"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(find("bulkDetailTab") && find("bulkDetailTab")->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(textOf("bulkDetailTotal"), QStringLiteral("2"), 10000);
        QCOMPARE(textOf("bulkDetailStatus"), qtTrId("bulkListStatCompleted"));
        QCOMPARE(desktop.notices().size(), 1);
    }

    void aPaymentPaidWhileTheUserIsElsewhere()
    {
        ActivityCenter* center = signedInInTheBackground();
        QVERIFY(center);
        openSection("payments");
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentsStart") && find("paymentsStart")->isVisible(), 10000);
        // Without invoice details, Start Payment leads to the invoice form.
        press("paymentsStart");
        QTRY_VERIFY_WITH_TIMEOUT(find("invoiceVkn") && find("invoiceVkn")->isVisible(), 10000);
        type("invoiceVkn", "1234567890");
        type("invoiceUnvan", "Uctan Uca Ltd");
        type("invoiceAdres", "Ataturk Cad. No 1 Istanbul");
        press("invoiceSave");
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentsStart") && find("paymentsStart")->isVisible(), 10000);
        press("paymentsStart");
        QTRY_COMPARE_WITH_TIMEOUT(openedAddresses.size(), 1, 10000);
        const QString pagePath = QUrl(openedAddresses.first()).path();
        const QString orderRef = pagePath.section('/', -1);
        QVERIFY2(orderRef.startsWith(QLatin1String("KV-")), qPrintable(pagePath));

        openSection("contacts");
        QTRY_VERIFY_WITH_TIMEOUT(center->find(ActivityItem::keyOf(ActivityItem::paymentKind, orderRef)),
                                 10000);
        // The person presses Pay on the page.
        QCOMPARE(demo->callRaw("POST", pagePath + QStringLiteral("/pay"), {}, {}).status, 200);

        QTRY_COMPARE_WITH_TIMEOUT(desktop.notices().size(), 1, 15000);
        QCOMPARE(desktop.notices().first().summary, qtTrId("paymentsPaidTitle"));
        QVERIFY2(desktop.notices().first().body.contains(QStringLiteral("Başlangıç 1.000")),
                 qPrintable(desktop.notices().first().body));
        QVERIFY(!center->find(ActivityItem::keyOf(ActivityItem::paymentKind, orderRef))->running());
        QCOMPARE(currentSection(), QStringLiteral("contacts"));

        // The history shows it paid; nothing is said a second time, by the desktop or a dialog.
        openSection("payments");
        click("paymentsTabs_1");
        QTRY_VERIFY_WITH_TIMEOUT(
            topmost("paymentsHistoryDetail") &&
                topmost("paymentsHistoryDetail")->property("text").toString().startsWith(orderRef),
            10000);
        QCOMPARE(topmost("paymentsHistoryStatus")->property("shownText").toString(),
                 qtTrId("paymentsStatusPaid"));
        QTest::qWait(6000);
        QCOMPARE(desktop.notices().size(), 1);
        QVERIFY(!shows("paymentsPaidBody"));
    }
};

QTEST_MAIN(ActivityEndToEndTest)
#include "tst_e2e_activity.moc"
