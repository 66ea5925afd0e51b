/*
 * Runs BalanceController without a screen against a scripted server, and checks both what it
 * exposes and which requests it sends. A load asks for the balance and the first history page;
 * later pages and filter changes are told apart by their query parameters. Most tests script the
 * history route, call open() and then replace the route to decide what the next call receives.
 * Several cases turn on timing: calls made while another is running, answers that come late or not
 * at all, and a controller destroyed while it waits.
 */
#include "BalanceController.h"
#include "PanelFixture.h"

#include <QJsonArray>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Lets ScriptedAnswer be a test data column. The macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(kalvento::test::ScriptedAnswer)

namespace {
const QString balancePath = QStringLiteral("/v1/balance");
const QString historyPath = QStringLiteral("/v1/panel/balance/history");

// Takes JSON values instead of numbers and strings, so a test can also pass null for each field.
QJsonObject entry(const QJsonValue& reason, const QJsonValue& delta, const QJsonValue& after = 0,
                  const QJsonValue& createdAt = "2025-03-05T06:07:00Z")
{
    return QJsonObject{
        {"reason", reason}, {"delta", delta}, {"balance_after", after}, {"created_at", createdAt}};
}

// The default cursor is null, which marks the last page; a test that wants more pages passes a
// string.
ScriptedAnswer history(const QJsonArray& entries, const QJsonValue& nextCursor = QJsonValue())
{
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", entries}, {"meta", QJsonObject{{"next_cursor", nextCursor}}}});
}

using Query = QList<std::pair<QString, QString>>;
} // namespace

// The balance section against a scripted service: figures, filter, paging and failures.
class BalanceControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Declared after the fixture, so that it is destroyed before the services it was given.
    std::unique_ptr<BalanceController> controller;

    // Returns once loading has ended, whether it succeeded or failed, so tests that care check
    // hasError() themselves.
    void open()
    {
        controller = std::make_unique<BalanceController>(f->services.get());
        controller->loadAll();
        QVERIFY(waitUntil([&] { return !controller->loading(); }));
    }

    QList<ReceivedRequest> historyRequests() const { return f->requestsTo(historyPath); }

    // Reads the texts as the rows carry them, sign included, so an order or sign mistake shows up
    // in one comparison.
    QStringList shownDeltas() const
    {
        QStringList deltas;
        for (int i = 0; i < controller->history()->count(); ++i)
            deltas.append(controller->history()->valueAt(i, "delta").toString());
        return deltas;
    }

private slots:
    void init()
    {
        // Zone names of this kind have their sign reversed: "GMT-3" is UTC+3. The entries' default
        // 06:07 UTC is therefore shown as 09:07 on any machine.
        useTimeZone("Etc/GMT-3"); // three hours ahead of UTC
        f = std::make_unique<PanelFixture>();
        // Only the balance has a standing answer; each test that loads has to script the history
        // itself.
        f->server.on(
            "GET", balancePath,
            ScriptedAnswer::json(200, QJsonObject{{"balance", 120},
                                                  {"reserved", 20},
                                                  {"available", 100},
                                                  {"stats", QJsonObject{{"lifetime_topup", 5000}}}}));
    }

    void cleanup()
    {
        controller.reset();
        f.reset();
    }

    // Once at the end is enough, since init() sets the zone again before each test.
    void cleanupTestCase() { qunsetenv("TZ"); }

    void cardsShowTheFigures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("figures"); // current, reserved, available, lifetime

        QTest::newRow("all given") << QJsonObject{{"balance", 120},
                                                  {"reserved", 20},
                                                  {"available", 100},
                                                  {"stats", QJsonObject{{"lifetime_topup", 5000}}}}
                                   << QStringList{"120", "20", "100", "5000"};
        QTest::newRow("no stats") << QJsonObject{{"balance", 7}, {"reserved", 0}, {"available", 7}}
                                  << QStringList{"7", "0", "7", "0"};
        // A null balance, a missing "reserved" and null stats must each become "0", not an empty
        // text.
        QTest::newRow("nulls and missing")
            << QJsonObject{{"balance", QJsonValue()}, {"available", 3}, {"stats", QJsonValue()}}
            << QStringList{"0", "0", "3", "0"};
    }

    void cardsShowTheFigures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, figures);
        // Replaces the answer from init() for the same path, so it has to come before open().
        f->server.on("GET", balancePath, ScriptedAnswer::json(200, answer));
        f->server.on("GET", historyPath, history({}));
        open();

        QVERIFY(!controller->hasError());
        QCOMPARE(QStringList({controller->currentBalance(), controller->reserved(), controller->available(),
                              controller->lifetimeTopup()}),
                 figures);
    }

    void filterAndPagingParameters()
    {
        // The answer names the cursor "c2" each time, so there is always a further page to ask
        // for, under either filter.
        f->server.on("GET", historyPath, history({entry("topup", 5)}, "c2"));
        open();
        // The lists are compared in order, so the position of each parameter counts as well as its
        // value. A first page carries no cursor.
        QCOMPARE(historyRequests().last().query, Query({{"per_page", "30"}}));

        controller->loadMoreHistory();
        QVERIFY(waitUntil([&] { return !controller->history()->loadingMore(); }));
        QCOMPARE(historyRequests().last().query, Query({{"cursor", "c2"}, {"per_page", "30"}}));

        // Choosing a reason starts again at the first page: the cursor held from the old list must
        // not be sent with the new filter.
        controller->selectReason("topup");
        QVERIFY(waitUntil([&] { return !controller->loading(); }));
        QCOMPARE(historyRequests().last().query, Query({{"reason", "topup"}, {"per_page", "30"}}));

        controller->loadMoreHistory();
        QVERIFY(waitUntil([&] { return !controller->history()->loadingMore(); }));
        QCOMPARE(historyRequests().last().query,
                 Query({{"cursor", "c2"}, {"reason", "topup"}, {"per_page", "30"}}));
    }

    void pagesAppendUntilTheLastOne()
    {
        f->server.on("GET", historyPath, history({entry("send", -3), entry("topup", 10)}, "next"));
        open();
        QVERIFY(controller->history()->hasMore());
        QCOMPARE(shownDeltas(), QStringList({"-3", "+10"}));

        // From here on the route gives the last page: one entry and a null cursor.
        f->server.on("GET", historyPath, history({entry("refund", 0)}, QJsonValue()));
        controller->loadMoreHistory();
        // Checked without waiting: the flag must be up as soon as the call returns, since it is
        // what makes the second call a no-op.
        QVERIFY(controller->history()->loadingMore());
        controller->loadMoreHistory(); // ignored while a page loads
        QVERIFY(waitUntil([&] { return !controller->history()->loadingMore(); }));
        QCOMPARE(historyRequests().size(), 2);
        QCOMPARE(shownDeltas(), QStringList({"-3", "+10", "+0"}));
        QVERIFY(!controller->history()->hasMore());

        controller->loadMoreHistory(); // nothing at the end
        // Gives a request that should not be sent time to reach the server before the count is
        // checked again.
        QTest::qWait(50);
        QCOMPARE(historyRequests().size(), 2);
    }

    // The cursor alone decides whether there is more, not the number of rows: "null data" yields
    // no rows and still has a next page.
    void endOfList_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("more");
        const QJsonArray one{entry("send", -1)};
        QTest::newRow("no meta") << QJsonObject{{"data", one}} << 1 << false;
        QTest::newRow("null cursor") << QJsonObject{{"data", one},
                                                    {"meta", QJsonObject{{"next_cursor", QJsonValue()}}}}
                                     << 1 << false;
        QTest::newRow("cursor") << QJsonObject{{"data", one}, {"meta", QJsonObject{{"next_cursor", "x"}}}}
                                << 1 << true;
        QTest::newRow("null data") << QJsonObject{{"data", QJsonValue()},
                                                  {"meta", QJsonObject{{"next_cursor", "x"}}}}
                                   << 0 << true;
    }

    void endOfList()
    {
        QFETCH(QJsonObject, answer);
        f->server.on("GET", historyPath, ScriptedAnswer::json(200, answer));
        open();
        QVERIFY(!controller->hasError());
        // QTEST compares with the named column of the current data row.
        QTEST(controller->history()->count(), "rows");
        QTEST(controller->history()->hasMore(), "more");
    }

    void failedPageKeepsTheList()
    {
        f->server.on("GET", historyPath, history({entry("send", -3)}, "next"));
        open();
        // Replaced only after the first page is in, so just the next page fails.
        f->server.on(
            "GET", historyPath,
            ScriptedAnswer::json(500, QJsonObject{{"title", "Error"}, {"detail", "Geçmiş alınamadı"}}));
        controller->loadMoreHistory();
        QVERIFY(waitUntil([&] { return !controller->history()->loadingMore(); }));

        QCOMPARE(f->snackBars()->text(), QString("Geçmiş alınamadı"));
        QVERIFY(f->snackBars()->isError());
        QCOMPARE(shownDeltas(), QStringList({"-3"}));
        // The cursor survives the failure, so the same page can be asked for again.
        QVERIFY(controller->history()->hasMore());
        QVERIFY(!controller->hasError());
    }

    // A failure of either call is enough to fail the load. The service's own detail is shown as
    // sent, while an answer of the wrong shape gets the program's general text.
    void failedLoadReplacesEverything_data()
    {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("error");

        QTest::newRow("history error")
            << historyPath << ScriptedAnswer::json(422, QJsonObject{{"detail", "Geçersiz filtre"}})
            << "Geçersiz filtre";
        QTest::newRow("balance not an object")
            << balancePath << ScriptedAnswer::raw(200, "<html/>", "text/html")
            << "We received an unexpected response. Please try again.";
        QTest::newRow("history data not a list")
            << historyPath << ScriptedAnswer::json(200, QJsonObject{{"data", "none"}})
            << "We received an unexpected response. Please try again.";
    }

    void failedLoadReplacesEverything()
    {
        QFETCH(QString, failingPath);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, error);
        f->server.on("GET", historyPath, history({entry("send", -3)}, "next"));
        open();
        QCOMPARE(controller->history()->count(), 1);

        f->server.on("GET", failingPath, answer);
        controller->loadAll();
        QVERIFY(controller->loading());
        // The old rows go when the reload starts, before an answer has come; this is checked
        // before the test waits.
        QCOMPARE(controller->history()->count(), 0);
        QVERIFY(waitUntil([&] { return !controller->loading(); }));

        QVERIFY(controller->hasError());
        // The error is a map holding either a catalogue key or a received text. Rebuilding a
        // UiText from it compares both kinds by what the user would read; the arguments are left
        // out because these messages need none.
        QCOMPARE(UiText(controller->error().value("key").toString(), {},
                        controller->error().value("text").toString())
                     .resolved(),
                 error);
        // The error view replaces the list; a failed ledger page leaves it empty as well.
        if (failingPath == historyPath) {
            QCOMPARE(controller->history()->count(), 0);
            QVERIFY(!controller->history()->hasMore());
        }
    }

    void failureDoesNotWaitForTheOtherCall()
    {
        ScriptedAnswer slowBalance = ScriptedAnswer::json(200, QJsonObject{{"available", 1}});
        // The balance call stays open for good, so loading can only end if the history's failure
        // is enough by itself.
        slowBalance.neverAnswer = true;
        f->server.on("GET", balancePath, slowBalance);
        f->server.on("GET", historyPath, ScriptedAnswer::json(500, QJsonObject{{"detail", "Kapalı"}}));
        controller = std::make_unique<BalanceController>(f->services.get());
        controller->loadAll();
        QVERIFY(waitUntil([&] { return !controller->loading(); }, std::chrono::seconds(3)));
        // A detail from the service is found under "text", not "key", because it is not a
        // catalogue text.
        QCOMPARE(controller->error().value("text").toString(), QString("Kapalı"));
    }

    void chipsReloadOnlyOnChange()
    {
        f->server.on("GET", historyPath, history({entry("topup", 5)}));
        open();
        QCOMPARE(controller->reasonFilter(), QString("all"));
        // Counts requests to all paths, so a needless balance call would be noticed as well.
        const auto requestsBefore = f->server.requests().size();

        controller->selectReason("all");
        QTest::qWait(50);
        QCOMPARE(f->server.requests().size(), requestsBefore);

        controller->selectReason("send");
        QVERIFY(waitUntil([&] { return !controller->loading(); }));
        // One from open() and one from the filter change: choosing a reason reloads the figures
        // along with the list.
        QCOMPARE(f->requestsTo(balancePath).size(), 2);
        QCOMPARE(historyRequests().size(), 2);
        QCOMPARE(controller->reasonFilter(), QString("send"));
        QCOMPARE(controller->history()->count(), 1);

        QStringList keys;
        for (const QVariant& chip : controller->reasonFilters())
            keys.append(chip.toMap().value("key").toString());
        // The order matters, as it is the order of the chips. "expiry" is not among them, although
        // rows with that reason have a label of their own.
        QCOMPARE(keys, QStringList({"all", "topup", "send", "refund", "adjustment"}));
    }

    void supersededLoadIsDropped()
    {
        // History answers come from the queue, in the order the requests arrive.
        f->server.enqueue(history({}));
        open();
        // Two rows with deltas of their own, so the final comparison would show if this late page
        // replaced or joined the newer one.
        ScriptedAnswer late = history({entry("send", -1), entry("send", -2)});
        late.delay = std::chrono::milliseconds(300);
        f->server.enqueue(late);
        f->server.enqueue(history({entry("topup", 9)}));

        controller->loadAll();
        // The second request must have reached the server before the filter changes; otherwise the
        // slow answer could go to the "topup" request instead.
        QVERIFY(waitUntil([&] { return historyRequests().size() == 2; }));
        controller->selectReason("topup");
        QVERIFY(waitUntil([&] { return historyRequests().size() == 3 && !controller->loading(); }));
        // Longer than the 300 ms delay, so the superseded answer has had time to arrive and be
        // ignored.
        QTest::qWait(500); // the "all" page arrives meanwhile
        QCOMPARE(shownDeltas(), QStringList({"+9"}));
        QVERIFY(!controller->loading());
    }

    void rowsShowReasonDeltaAndTime_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("labelKey");
        QTest::addColumn<QString>("reasonText");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("time");

        QTest::newRow("zero is a credit") << entry("topup", 0, 40) << "balanceReasonTopup"
                                          << "topup"
                                          << "success"
                                          << "+0" << true << "40"
                                          << "05.03.2025 09:07";
        // The amount is negative, so it keeps its own minus sign and is not a credit.
        QTest::newRow("deduction") << entry("send", -3, 37) << "balanceReasonSend"
                                   << "send"
                                   << "error"
                                   << "-3" << false << "37"
                                   << "05.03.2025 09:07";
        QTest::newRow("expiry is red") << entry("expiry", -10) << "balanceReasonExpiry"
                                       << "expiry"
                                       << "error"
                                       << "-10" << false << "0"
                                       << "05.03.2025 09:07";
        // With no label key, the reason itself is what can be shown. The time "soon" is not a date
        // and comes through unchanged as well.
        QTest::newRow("unknown reason: grey, as sent") << entry("bonus", 2, 5, "soon") << ""
                                                       << "bonus"
                                                       << "neutral"
                                                       << "+2" << true << "5"
                                                       << "soon";
        // A null amount counts as 0 and so reads "+0" and is a credit, while a null time gives an
        // empty text.
        QTest::newRow("nulls") << entry(QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()) << ""
                               << ""
                               << "neutral"
                               << "+0" << true << "0"
                               << "";
    }

    void rowsShowReasonDeltaAndTime()
    {
        QFETCH(QJsonObject, entry);
        // Called on the class, so neither a controller nor a scripted answer is needed; the
        // expected times still depend on the zone set in init().
        const QVariantMap view = BalanceController::presentEntry(entry);
        QTEST(view.value("reasonKey").toString(), "labelKey");
        QTEST(view.value("reasonText").toString(), "reasonText");
        QTEST(view.value("reasonTone").toString(), "tone");
        QTEST(view.value("delta").toString(), "delta");
        QTEST(view.value("credit").toBool(), "credit");
        QTEST(view.value("balanceAfter").toString(), "after");
        QTEST(view.value("time").toString(), "time");
    }

    // Closes the controller twice while a call is running: first during the initial load, then
    // during a further page that fails. Neither answer may touch the destroyed controller.
    void screenClosedWhileWaiting()
    {
        ScriptedAnswer slow = history({entry("send", -1)}, "next");
        slow.delay = std::chrono::milliseconds(150);
        f->server.on("GET", historyPath, slow);
        controller = std::make_unique<BalanceController>(f->services.get());
        controller->loadAll();
        // Destroyed straight after the call, well before the answer, which is held back for 150
        // ms.
        controller.reset();
        QVERIFY(waitUntil([&] { return historyRequests().size() == 1; }));
        // Keeps the event loop running past the delay, so the answer arrives while no controller
        // exists.
        QTest::qWait(300);

        f->server.on("GET", historyPath, history({entry("send", -1)}, "next"));
        open();
        f->server.on("GET", historyPath, ScriptedAnswer::json(500, QJsonObject{}));
        controller->loadMoreHistory();
        controller.reset();
        // The third history request is the further page, after the abandoned load and the one made
        // by open().
        QVERIFY(waitUntil([&] { return historyRequests().size() == 3; }));
        QTest::qWait(100);
        // The page failed after its controller was gone, so the failure must not be announced to
        // the user.
        QVERIFY(!f->snackBars()->visible());
    }
};

// Nothing here opens a window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(BalanceControllerTest)
#include "tst_balance_controller.moc"
