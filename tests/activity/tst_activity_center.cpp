// The activity center against a scripted service: campaigns and payment orders followed to their end,
// the cap on polls, one announcement per item (desktop or snack bar), discovery, and sign-out.
#include "ActivityCenter.h"
#include "CampaignFollow.h"
#include "FakeNotifications.h"
#include "PanelFixture.h"
#include "PaymentFollow.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;

namespace {

QString progressPath(qint64 id)
{
    return QStringLiteral("/v1/panel/bulk-sms/%1/progress").arg(id);
}

QString orderPath(const QString& ref)
{
    return QStringLiteral("/v1/panel/payments/") + ref;
}

// Any status other than queued or processing is final, so "partial" and "completed" both end a
// campaign. Failed messages count as done: 38 sent and 2 failed of 40 give (38 + 2) * 100 / 40 =
// 100 percent. A total of 0 yields 0 and avoids a division by zero.
QJsonObject progress(const QString& status, int sent, int failed, int total = 40)
{
    const bool final = status != QLatin1String("queued") && status != QLatin1String("processing");
    return {{"status", status},
            {"is_active", !final},
            {"is_final", final},
            {"sent_count", sent},
            {"failed_count", failed},
            {"total_recipients", total},
            {"progress_percent", total > 0 ? (sent + failed) * 100 / total : 0}};
}

// The delay holds the answer back at the server, which lets a test act while the request is still
// open.
ScriptedAnswer answer(const QJsonObject& body, std::chrono::milliseconds delay = 0ms)
{
    ScriptedAnswer a = ScriptedAnswer::json(200, body);
    a.delay = delay;
    return a;
}

// The amount and the package name are fixed, so a paid order reads "Start" and 150 TL in its
// notice.
ScriptedAnswer order(const QString& status, const QString& reason = {}, std::chrono::milliseconds delay = 0ms)
{
    ScriptedAnswer a = ScriptedAnswer::json(
        200, QJsonObject{
                 {"data", QJsonObject{{"order", QJsonObject{{"status", status},
                                                            {"failed_reason", reason},
                                                            {"amount_tl", 150},
                                                            {"package", QJsonObject{{"name", "Start"}}}}}}}});
    a.delay = delay;
    return a;
}

// With has_more false the list is complete after one page.
QJsonObject listOf(const QJsonArray& rows)
{
    return {{"data", rows}, {"meta", QJsonObject{{"has_more", false}}}};
}

} // namespace

class ActivityCenterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Shared by all tests of the class: started once in initTestCase() and emptied in init(),
    // while the fixture is rebuilt each time.
    FakeNotifications desktop;
    // Obtained from the fixture's services and not deleted here. cleanup() sets it to null after
    // the fixture is gone, so no stale pointer is left.
    ActivityCenter* center = nullptr;
    // Read through the probe when the center asks, so a test may change it after init() has
    // installed the probe.
    bool windowActive = false;

    // Hands the center a known state of 10 sent out of 40, so the item is running before the first
    // poll has been answered.
    CampaignFollow* followRunning(qint64 id, const QString& name = QStringLiteral("Mayıs"))
    {
        QJsonObject known = progress("processing", 10, 0);
        known.insert("id", id);
        known.insert("name", name);
        return center->followCampaign(id, known);
    }

    ActivityItem* item(const QString& key) { return center->find(key); }

private slots:
    void initTestCase() { QVERIFY(desktop.start()); }

    void init()
    {
        f = std::make_unique<PanelFixture>();
        center = ActivityCenter::of(f->services.get());
        windowActive = false;
        center->setWindowActiveProbe([this] { return windowActive; });
        // The follows' own intervals are seconds long.
        center->setPollIntervals({20ms, 20ms, 20ms});
        desktop.clear();
    }

    void cleanup()
    {
        f.reset();
        center = nullptr;
    }

    void twelveCampaignsNeverPutMoreThanFourRequestsOnTheWire()
    {
        // Counts requests received but not yet answered, and keeps the highest value seen.
        int waiting = 0;
        int mostWaiting = 0;
        connect(&f->server, &ScriptedServer::requestReceived, this,
                [&] { mostWaiting = qMax(mostWaiting, ++waiting); });
        connect(&f->server, &ScriptedServer::answerSent, this, [&] { --waiting; });
        for (int id = 1; id <= 12; ++id) {
            // The 300 ms delay keeps requests open far longer than the 20 ms interval, so without
            // a cap they would pile up to twelve.
            f->server.on("GET", progressPath(id), answer(progress("processing", 10, 0), 300ms));
            QVERIFY(followRunning(id));
        }
        QCOMPARE(center->runningCount(), 12);
        // Waiting until each campaign has been asked shows that the cap delays the others but
        // starves none of them.
        QVERIFY(waitUntil([&] {
            for (int id = 1; id <= 12; ++id)
                if (f->requestsTo(progressPath(id)).isEmpty())
                    return false;
            return true;
        }));
        // Exactly 4, so the cap is reached as well as kept; a lower peak would mean that polls run
        // one after another.
        QCOMPARE(mostWaiting, 4);
        // The lambdas hold references to local counters while the server lives on until cleanup(),
        // so they must be disconnected before this function returns.
        disconnect(&f->server, nullptr, this, nullptr);
    }

    // Cancel is offered on a running campaign only to a role that may send, and follows a change of role.
    void cancelFollowsTheRole()
    {
        // The status stays processing, so a change in canCancel() can come from the role alone.
        f->server.on("GET", progressPath(5), answer(progress("processing", 10, 0), 0ms));
        ActivityItem* shown = followRunning(5)->item();
        QVERIFY(shown->canCancel()); // the fixture signs in an admin
        f->services->roles()->setUser(QStringLiteral("viewer"));
        // Read directly after the role change, with no new answer from the service in between.
        QVERIFY(!shown->canCancel());
        f->services->roles()->setUser(QStringLiteral("operator"));
        QVERIFY(shown->canCancel());
    }

    void aCampaignsEndIsAnnouncedOnce_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("window in the background") << false;
        QTest::newRow("window active") << true;
    }

    void aCampaignsEndIsAnnouncedOnce()
    {
        QFETCH(bool, active);
        windowActive = active;
        f->server.on("GET", progressPath(7), answer(progress("partial", 38, 2)));
        CampaignFollow* follow = followRunning(7);
        // The spy is attached after the follow has started. Nothing is missed, because the answer
        // needs the event loop, which first runs in the wait below.
        QSignalSpy finished(center, &ActivityCenter::itemFinished);
        QTRY_COMPARE(finished.size(), 1);

        ActivityItem* shown = item("campaign:7");
        QVERIFY(shown && !shown->running());
        // The arguments are sent, total and failed, in that order.
        QCOMPARE(shown->detail(), UiText::fromKey("activityCampaignCounts", {"38", "40", "2"}));
        QCOMPARE(shown->stateText(), UiText::fromKey("bulkListStatPartial"));
        QCOMPARE(shown->tone(), QStringLiteral("warning"));
        // Full although two messages failed: progress measures what has been dealt with, not what
        // succeeded.
        QCOMPARE(shown->progress(), 1.0);
        QCOMPARE(center->runningCount(), 0);

        const QString body = QStringLiteral("Mayıs: Partial – 38 of 40 sent, 2 failed.");
        // The window's state picks the channel: a snack bar with an action when it is active, a
        // desktop notice otherwise.
        if (active) {
            QTRY_COMPARE(f->snackBars()->text(), body);
            QCOMPARE(f->snackBars()->actionLabel(), QStringLiteral("Open campaign"));
        } else {
            QTRY_COMPARE(desktop.notices().size(), 1);
            QCOMPARE(desktop.notices().first().summary, QStringLiteral("Campaign finished"));
            QCOMPARE(desktop.notices().first().body, body);
        }

        // A late or repeated answer, and the same campaign followed again (a screen that opens it, a
        // rediscovery after reconnecting): nothing more is said and the end stays.
        follow->take(progress("processing", 20, 0));
        follow->take(progress("partial", 38, 2));
        QCOMPARE(shown->detail(), UiText::fromKey("activityCampaignCounts", {"38", "40", "2"}));
        QVERIFY(!shown->running());
        QVERIFY(followRunning(7));
        // Following the campaign again polls once more and emits itemFinished a second time. The
        // notice must still not be repeated, so the signal alone can't be taken as the reason to
        // announce.
        QTRY_COMPARE(finished.size(), 2);
        // Ten poll intervals of 20 ms, long enough for a stray poll or notice to show up.
        QTest::qWait(200);
        // One request for each time the campaign was followed: a final answer ends the polling at
        // once.
        QCOMPARE(f->requestsTo(progressPath(7)).size(), 2);
        QCOMPARE(desktop.notices().size(), active ? 0 : 1);
        // A repeated announcement in the active row would be waiting behind the message already
        // shown.
        QCOMPARE(f->snackBars()->queuedCount(), 0);
        QVERIFY(!center->find("campaign:7")->running());
    }

    void aPaymentPaidIsAnnouncedOnce()
    {
        f->server.on("GET", orderPath("KV-1"), order("paid"));
        center->followPayment("KV-1", "Start");
        QTRY_COMPARE(desktop.notices().size(), 1);
        QCOMPARE(desktop.notices().first().summary, QStringLiteral("Payment Successful"));
        QCOMPARE(desktop.notices().first().body,
                 QStringLiteral("Your Start package payment of 150 TL was received. Balance updated."));
        ActivityItem* paid = item("payment:KV-1");
        QVERIFY(!paid->running());
        QCOMPARE(paid->stateText(), UiText::fromKey("paymentsStatusPaid"));
        QCOMPARE(paid->tone(), QStringLiteral("success"));

        // Followed again (the Payments screen reopened with the same order): no second notice.
        center->followPayment("KV-1", "Start");
        // The second follow does ask the service again. The count of 2 makes sure that its answer
        // was really fetched before the absence of a second notice is checked.
        QTRY_COMPARE(f->requestsTo(orderPath("KV-1")).size(), 2);
        QTRY_VERIFY(!item("payment:KV-1")->running());
        QTest::qWait(100);
        QCOMPARE(desktop.notices().size(), 1);
    }

    void aPendingOrderStopsSilentlyAfterItsRounds()
    {
        f->server.on("GET", orderPath("KV-1"), order("pending"));
        // The third interval is the one payments use. At 5 ms the full number of rounds fits well
        // within the 20 second limit below.
        center->setPollIntervals({20ms, 20ms, 5ms});
        center->followPayment("KV-1", "Start");
        QTRY_VERIFY_WITH_TIMEOUT(!item("payment:KV-1")->running(), 20000);
        QTest::qWait(100);
        // Exactly the allowed number of rounds, with none added during the extra 100 ms.
        QCOMPARE(f->requestsTo(orderPath("KV-1")).size(), PaymentFollow::pollRounds);
        // Running out of rounds is not an outcome of the payment. The item says that no answer
        // came, and neither a desktop notice nor a snack bar appears.
        QCOMPARE(item("payment:KV-1")->stateText(), UiText::fromKey("activityPaymentNoAnswer"));
        QCOMPARE(desktop.notices().size(), 0);
        QVERIFY(!f->snackBars()->visible());
    }

    void twoOrdersAreFollowedSideBySide()
    {
        f->server.on("GET", orderPath("KV-1"), order("pending"));
        f->server.on("GET", orderPath("KV-2"), order("pending"));
        center->followPayment("KV-1", "Start");
        center->followPayment("KV-2", "Pro");
        // Two polls for each order show that both go on; if the second follow had replaced the
        // first, KV-1 would stop early.
        QTRY_VERIFY(f->requestsTo(orderPath("KV-1")).size() >= 2 &&
                    f->requestsTo(orderPath("KV-2")).size() >= 2);
        QCOMPARE(center->runningCount(), 2);

        // The later order ends first; the earlier one is still followed and ends its own way.
        f->server.on("GET", orderPath("KV-2"), order("failed", "Card declined"));
        // The new answer replaces the pending one in mid-test and is picked up by the next poll of
        // KV-2.
        QTRY_VERIFY(!item("payment:KV-2")->running());
        QVERIFY(item("payment:KV-1")->running());
        f->server.on("GET", orderPath("KV-1"), order("paid"));
        QTRY_VERIFY(!item("payment:KV-1")->running());

        QTRY_COMPARE(desktop.notices().size(), 2);
        // The notices come in the order in which the payments ended, so KV-2 is first although it
        // was followed second.
        QCOMPARE(desktop.summaries(), (QStringList{"Payment not completed", "Payment Successful"}));
        QCOMPARE(desktop.notices().first().body, QStringLiteral("Payment failed. (Card declined)"));
        QCOMPARE(item("payment:KV-2")->tone(), QStringLiteral("error"));
    }

    void runningCampaignsAreFoundAtSignIn()
    {
        const QString listPath = QStringLiteral("/v1/panel/bulk-sms");
        // The queued list answers after 200 ms, which leaves time to stop the center while the
        // look is still open.
        f->server.on(
            "GET", listPath, {{"status", "queued"}},
            answer(listOf({QJsonObject{{"id", 3}, {"name", "Haziran"}, {"status", "queued"}}}), 200ms));
        f->server.on("GET", listPath, {{"status", "processing"}},
                     answer(listOf({QJsonObject{{"id", 4}, {"name", "Temmuz"}, {"status", "processing"}},
                                    QJsonObject{{"id", 5}, {"name", "Ağustos"}, {"status", "processing"}}})));

        // A look that answers after sign-out adds nothing to the next session.
        center->discoverRunningCampaigns();
        QTRY_COMPARE(f->requestsTo(listPath).size(), 1);
        center->stopAll();
        // Outlasts the 200 ms delay, so the held answer has arrived by the time the list is
        // checked.
        QTest::qWait(400);
        QCOMPARE(center->items()->count(), 0);

        center->sessionStarted();
        // One queued and two processing campaigns make 3, so the results of both lists are
        // combined.
        QTRY_COMPARE(center->runningCount(), 3);
        for (qint64 id : {3, 4, 5})
            QVERIFY(center->campaign(id));
        // The name comes from the service and is kept as received text, while the state below is a
        // translation key.
        QCOMPARE(center->campaign(4)->item()->title(), UiText::received("Temmuz"));
        QCOMPARE(center->campaign(3)->item()->stateText(), UiText::fromKey("bulkStatusQueued"));
    }

    void signOutStopsEverythingAndLateAnswersChangeNothing()
    {
        // Both answers would end their item and be announced if they were accepted, so silence
        // afterwards means that they were dropped.
        f->server.on("GET", progressPath(7), answer(progress("completed", 40, 0), 300ms));
        f->server.on("GET", orderPath("KV-1"), order("paid", {}, 300ms));
        followRunning(7);
        center->followPayment("KV-1", "Start");
        // Both requests must have reached the server before sign-out; otherwise the test would not
        // cover answers that come late.
        QTRY_VERIFY(!f->requestsTo(progressPath(7)).isEmpty() && !f->requestsTo(orderPath("KV-1")).isEmpty());

        // The signal is emitted directly, and the checks that follow expect the center to be empty
        // as soon as it returns.
        emit f->services->sessionController()->sessionEnded();
        QCOMPARE(center->items()->count(), 0);
        QCOMPARE(center->runningCount(), 0);
        QCOMPARE(center->polls()->count(), 0);
        // Longer than the 300 ms delay plus many poll intervals, so late answers and further polls
        // both get their chance to appear.
        QTest::qWait(700);
        QCOMPARE(desktop.notices().size(), 0);
        QVERIFY(!f->snackBars()->visible());
        QCOMPARE(f->requestsTo(progressPath(7)).size(), 1);
        QCOMPARE(f->requestsTo(orderPath("KV-1")).size(), 1);
        // The dropped requests must also give back their place under the cap, or the next session
        // would start with fewer.
        QCOMPARE(center->polls()->inFlight(), 0);
    }

    void theListShowsRunningItemsFirstAndTheLastTwentyFinished()
    {
        // Twenty-five finished items with the ids 0 to 24. The center finds an item by its kind
        // and id, such as "export:24".
        for (int i = 0; i < 25; ++i) {
            ActivityItem* done = center->add(new ActivityItem(ActivityItem::exportKind, QString::number(i)));
            QTest::qWait(2); // a later end
            done->setFinished(UiText::received("saved"), "success");
        }
        center->add(new ActivityItem(ActivityItem::exportKind, "a"));
        QTest::qWait(2);
        center->add(new ActivityItem(ActivityItem::exportKind, "b"));
        // The same work again: it takes the finished one's place rather than showing twice.
        center->add(new ActivityItem(ActivityItem::exportKind, "24"));
        // a, b and the restarted 24.
        QCOMPARE(center->runningCount(), 3);

        QStringList keys;
        for (ActivityItem* shown : center->items()->items())
            keys.append(shown->id());
        // Running items come first, the newest at the head. Of the finished ones, 5 to 24 were the
        // last twenty; 24 is running again, so 23 down to 5 remain, which is 19.
        QStringList expected{"24", "b", "a"};
        for (int i = 23; i >= 5; --i)
            expected.append(QString::number(i));
        QCOMPARE(keys, expected);

        // Ending one moves it to the head of the finished ones; past twenty, the oldest go.
        center->find("export:a")->setFinished(UiText::received("saved"), "success");
        // Now a joins the 19 finished items and makes exactly twenty, so nothing is dropped: 2
        // running + 20 finished = 22.
        QCOMPARE(center->runningCount(), 2);
        QCOMPARE(center->items()->at(2)->id(), QStringLiteral("a"));
        QCOMPARE(center->items()->count(), 22);
        QTest::qWait(2);
        center->find("export:b")->setFinished(UiText::received("saved"), "success");
        QCOMPARE(center->items()->at(1)->id(), QStringLiteral("b"));
        // Ending b would make 21 finished items, so 5, the oldest, goes and 6 stays: 1 running +
        // 20 finished = 21.
        QCOMPARE(center->items()->count(), 21);
        QVERIFY(center->find("export:6") && !center->find("export:5"));

        // Running work replaced under its key is stopped, not left going on unseen.
        int stops = 0;
        // The handler counts how often the item is told to stop. Adding another 24 must call it
        // once, and the newcomer takes its place, so one item is still running.
        center->find("export:24")->setStopHandler([&stops] { ++stops; });
        center->add(new ActivityItem(ActivityItem::exportKind, "24"));
        QCOMPARE(stops, 1);
        QCOMPARE(center->runningCount(), 1);
    }

    void aClickOnTheNoticeOpensTheItem_data()
    {
        QTest::addColumn<bool>("campaign");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QVariantMap>("target");
        QTest::newRow("campaign") << true << "bulkSms" << QVariantMap{{"campaignId", qint64(7)}};
        QTest::newRow("payment") << false << "payments" << QVariantMap{{"tab", 1}};
    }

    void aClickOnTheNoticeOpensTheItem()
    {
        QFETCH(bool, campaign);
        QFETCH(QString, section);
        QFETCH(QVariantMap, target);
        f->server.on("GET", progressPath(7), answer(progress("completed", 40, 0)));
        f->server.on("GET", orderPath("KV-1"), order("paid"));
        if (campaign)
            followRunning(7);
        else
            center->followPayment("KV-1", "Start");
        QSignalSpy opened(center, &ActivityCenter::openRequested);
        QTRY_COMPARE(desktop.notices().size(), 1);
        QTest::qWait(100); // the notice's id comes back to the notifier

        // Desktop notification signals reach every listener, so the id decides whether a click is
        // ours. This unknown id must open nothing, which the count of 1 below confirms.
        emit desktop.ActionInvoked(desktop.notices().last().id + 100, "default"); // another program's
        QVERIFY(desktop.activateLast());
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), section);
        QCOMPARE(opened.first().at(1).toMap(), target);
        // Taking the target also clears it, so the second call returns an empty map and a section
        // opened later doesn't jump to the old item.
        QCOMPARE(center->takeOpenTarget(section), target);
        QCOMPARE(center->takeOpenTarget(section), QVariantMap());
    }
};

QTEST_MAIN(ActivityCenterTest)
#include "tst_activity_center.moc"
