/*
 * Checks how message records turn into display values, what the history list, the detail sheet and
 * the export ask the server for, and what becomes of answers that arrive late. A test scripts its
 * answers first, then drives a controller built on the fixture's services, and reads both the
 * controller's state and the requests the server recorded. Small helpers build the JSON envelopes,
 * so a test spells out only the fields it is about. Delayed answers open a window in which a test
 * can change the filter, pick another message or destroy the controller. Expected times depend on
 * the time zone that is set before each test.
 */
#include "MessageRecord.h"
#include "MessagesController.h"
#include "PanelFixture.h"
#include "SmsDetailController.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;

namespace {
const QString listPath = QStringLiteral("/v1/sms");
// The path for message 7, so a test that scripts it also has to call setMessageId(7).
const QString detailPath = QStringLiteral("/v1/panel/sms/7");

// One page of the list. Without next, next_cursor is null and the page is the last; a text such as
// "c2" comes back as the cursor of the following request.
ScriptedAnswer page(const QJsonArray& rows, const QJsonValue& next = QJsonValue())
{
    return ScriptedAnswer::json(200,
                                QJsonObject{{"data", rows}, {"meta", QJsonObject{{"next_cursor", next}}}});
}

// Without meta the answer lacks can_see_full_msisdn, which the controller takes as not allowed.
ScriptedAnswer detailAnswer(const QJsonObject& data, const QJsonObject& meta = {})
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", data}, {"meta", meta}});
}

// Only the status varies, since that decides whether the detail keeps asking.
QJsonObject recipient(const char* status)
{
    return {{"msisdn", "90532*****67"}, {"status", status}};
}
} // namespace

// The message history and one message's detail: how records are read, what goes over the wire, and
// the detail following its recipients until each has a final state.
class MessageHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    void init()
    {
        // The sign in Etc names is reversed: GMT-3 lies three hours ahead of UTC, so 07:09Z is
        // expected as 10:09. The zone has no summer time, which keeps the expected texts the same
        // all year.
        useTimeZone("Etc/GMT-3");
        f = std::make_unique<PanelFixture>();
    }
    void cleanup() { f.reset(); }
    // The variable belongs to the whole process; init sets it again for each test, so it is
    // removed just once, at the end.
    void cleanupTestCase() { qunsetenv("TZ"); }

    // A row names only the keys it is about; other keys of the presented record are not compared.
    void listRowFallbacks_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("everything missing")
            << QJsonObject{}
            << QVariantMap{{"messageId", -1}, {"canOpen", false},       {"originator", "-"},
                           {"body", ""},      {"statusText", "queued"}, {"statusKey", "messagesStatusQueued"},
                           {"parts", 1},      {"encoding", "GSM7"},     {"created", "-"},
                           {"recipients", 1}};
        // Fractions are cut, not rounded: 12.7 gives 12 and 3.9 gives 3, where rounding would give
        // 13 and 4.
        QTest::newRow("id truncated, parts from parts")
            << QJsonObject{{"id", 12.7}, {"parts", 3.9}, {"encoding", "UCS2"}, {"recipients_count", 4}}
            << QVariantMap{{"messageId", 12},
                           {"canOpen", true},
                           {"parts", 3},
                           {"encoding", "UCS2"},
                           {"recipients", 4}};
        QTest::newRow("parts_count wins over parts")
            << QJsonObject{{"id", 1}, {"parts_count", 2}, {"parts", 5}} << QVariantMap{{"parts", 2}};
        // The id has to be a JSON number; the text "5" is not converted, so the row cannot be
        // opened.
        QTest::newRow("id as text cannot open")
            << QJsonObject{{"id", "5"}} << QVariantMap{{"canOpen", false}};
        QTest::newRow("time in local zone") << QJsonObject{{"created_at", "2024-03-05T07:09:00Z"}}
                                            << QVariantMap{{"created", "05.03.2024 10:09"}};
        QTest::newRow("time that is no date shown raw")
            << QJsonObject{{"created_at", "yesterday"}} << QVariantMap{{"created", "yesterday"}};
        // A status with no translation key leaves statusKey empty, and the server's own word is
        // what remains to show.
        QTest::newRow("unknown status shows itself")
            << QJsonObject{{"status", "rejected"}}
            << QVariantMap{{"statusText", "rejected"}, {"statusKey", ""}, {"statusTone", "neutral"}};
        QTest::newRow("known status")
            << QJsonObject{{"status", "failed"}}
            << QVariantMap{{"statusKey", "messagesStatusFailed"}, {"statusTone", "error"}};
    }

    // Both sides are compared as text, so the number type inside the QVariant does not matter and
    // a bool reads as "true" or "false".
    void listRowFallbacks()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QVariantMap, expected);
        const QVariantMap row = messageRecord::presentListRow(message);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(row.value(it.key()).toString(), it.value().toString());
    }

    void filterAndPagesGoOverTheWire()
    {
        // The answer for cursor c2 carries no next cursor and ends the list; the answer for the
        // plain path serves the requests without that cursor and points on to c2.
        f->server.on("GET", listPath, {{"cursor", "c2"}}, page({QJsonObject{{"id", 3}}}));
        f->server.on("GET", listPath, page({QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}, "c2"));
        MessagesController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.messages()->loadedOnce(); }));
        // Comparing the whole query also proves that the first request carries neither a status
        // nor a cursor.
        QCOMPARE(f->server.lastRequest().query, (QList<std::pair<QString, QString>>{{"per_page", "30"}}));
        QVERIFY(controller.messages()->hasMore());

        controller.messages()->loadMore();
        // The second page is added to the first: 2 rows + 1 row = 3.
        QVERIFY(waitUntil([&] { return controller.messages()->count() == 3; }));
        QCOMPARE(f->server.lastRequest().queryValue("cursor"), QStringLiteral("c2"));
        QVERIFY(!controller.messages()->hasMore());

        controller.selectStatus("failed");
        QCOMPARE(controller.messages()->count(), 0); // emptied at once
        // This relies on loadedOnce going back to false when the filter changes; otherwise the
        // wait would end at once and the last request could still be the one for c2.
        QVERIFY(waitUntil([&] { return controller.messages()->loadedOnce(); }));
        QCOMPARE(f->server.lastRequest().query,
                 (QList<std::pair<QString, QString>>{{"status", "failed"}, {"per_page", "30"}}));
        controller.selectStatus("all");
        QVERIFY(waitUntil([&] { return controller.messages()->loadedOnce(); }));
        // "all" exists only in the client: the parameter is left out, and queryValue gives an
        // empty text for it.
        QCOMPARE(f->server.lastRequest().queryValue("status"), QString());
        QCOMPARE(controller.statusFilters().size(), 8);
    }

    void detailShowsRecipientsCostAndMasking()
    {
        f->server.on(
            "GET", detailPath,
            detailAnswer({{"id", 7},
                          {"parts", 3},
                          {"cost", 0.15},
                          {"status", "sent"},
                          {"recipients",
                           QJsonArray{QJsonObject{{"msisdn", "90532*****67"},
                                                  {"status", "failed"},
                                                  {"error_code", 34},
                                                  {"error_text", "Abone ulaşılamıyor"}},
                                      QJsonObject{{"status", "delivered"},
                                                  {"delivered_at", "2024-03-05T07:09:00Z"},
                                                  {"error_text", "late"}},
                                      QJsonObject{{"msisdn", "90533*****11"}, {"status", "expired"}}}}}));
        SmsDetailController controller(f->services.get());
        controller.setMessageId(7);
        controller.load();
        QVERIFY(waitUntil([&] { return !controller.loading(); }));
        QVERIFY(controller.hasData());
        QCOMPARE(controller.message().value("parts").toInt(), 1); // the detail reads parts_count only
        // The cost is a number on the wire and a text with four decimals in the controller.
        QCOMPARE(controller.message().value("cost").toString(), QStringLiteral("0.1500"));
        QCOMPARE(controller.message().value("gateway").toString(), QStringLiteral("-"));
        QCOMPARE(controller.message().value("sentAt").toString(), QStringLiteral("-"));
        QVERIFY(!controller.canSeeFullNumbers()); // meta without the flag
        // The message itself is still "sent", but its recipients are failed, delivered and
        // expired, which all count as final. The recipients decide, not the message's own status.
        QVERIFY(!controller.following());         // nothing left on its way

        const QVariantList rows = controller.recipients();
        QCOMPARE(rows.size(), 3);
        const QVariantMap failed = rows[0].toMap();
        QVERIFY(failed.value("hasError").toBool());
        QCOMPARE(failed.value("errorCode").toString(), QStringLiteral("34"));
        QCOMPARE(failed.value("statusTone").toString(), QStringLiteral("error"));
        const QVariantMap delivered = rows[1].toMap();
        QCOMPARE(delivered.value("msisdn").toString(), QStringLiteral("-"));
        QCOMPARE(delivered.value("deliveredAt").toString(), QStringLiteral("05.03.2024 10:09"));
        QCOMPARE(delivered.value("errorCode").toString(), QString()); // "Err: late"
        // An error text alone is enough, even on a delivered recipient with no code.
        QVERIFY(delivered.value("hasError").toBool());
        // The reverse case: expired is a bad end, yet without error fields there is no error to
        // show.
        QVERIFY(!rows[2].toMap().value("hasError").toBool());
    }

    void detailCostAndAnswerShapes_data()
    {
        // A QJsonValue rather than an object, because one row sends an array as the whole body.
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("cost");
        QTest::newRow("no cost") << QJsonValue(QJsonObject{{"data", QJsonObject{{"id", 7}}}}) << true << false
                                 << "0.0000";
        // Rounded at the fourth decimal: 1.23456 becomes 1.2346.
        QTest::newRow("cost rounded")
            << QJsonValue(QJsonObject{{"data", QJsonObject{{"cost", 1.23456}}}}) << true << false << "1.2346";
        // A proper envelope whose data has the wrong type is no error, just nothing to show. A
        // body that is not an object at all, as in the next row, is an error.
        QTest::newRow("data not an object")
            << QJsonValue(QJsonObject{{"data", QJsonArray{}}}) << false << false << "";
        QTest::newRow("body not an object") << QJsonValue(QJsonArray{1, 2}) << false << true << "";
    }

    void detailCostAndAnswerShapes()
    {
        QFETCH(QJsonValue, body);
        QFETCH(bool, hasData);
        QFETCH(bool, hasError);
        QFETCH(QString, cost);
        // The status is 200 in every row, so an error can come only from the shape of the body.
        f->server.on("GET", detailPath, ScriptedAnswer::json(200, body));
        SmsDetailController controller(f->services.get());
        controller.setMessageId(7);
        controller.load();
        QVERIFY(waitUntil([&] { return !controller.loading(); }));
        QCOMPARE(controller.hasData(), hasData);
        QCOMPARE(controller.hasError(), hasError);
        // The key is compared rather than a text, so the check does not depend on a translation.
        if (hasError)
            QCOMPARE(controller.error().key, QStringLiteral("apiErrorUnexpected"));
        if (hasData)
            QCOMPARE(controller.message().value("cost").toString(), cost);
    }

    void detailFollowsRecipientsUntilFinal()
    {
        // Queued answers are handed out in order, one per request, so each round of asking moves
        // the recipient a step on: queued, sent, delivered.
        f->server.enqueue(
            detailAnswer({{"status", "queued"}, {"recipients", QJsonArray{recipient("queued")}}},
                         {{"can_see_full_msisdn", true}}));
        f->server.enqueue(detailAnswer({{"status", "sent"}, {"recipients", QJsonArray{recipient("sent")}}}));
        f->server.enqueue(
            detailAnswer({{"status", "delivered"}, {"recipients", QJsonArray{recipient("delivered")}}}));
        SmsDetailController controller(f->services.get());
        // A short interval, so that the two further rounds take a fraction of a second.
        controller.setFollowInterval(50ms);
        controller.setMessageId(7);
        controller.load();
        QVERIFY(waitUntil([&] { return !controller.loading(); }));
        // Checked right after the first load, as the two later answers come without the flag.
        QVERIFY(controller.canSeeFullNumbers());
        QVERIFY(controller.following());
        QVERIFY(waitUntil([&] { return controller.message().value("statusText") == "delivered"; }));
        QVERIFY(waitUntil([&] { return !controller.following(); }));
        QCOMPARE(controller.recipients().first().toMap().value("statusKey").toString(),
                 QStringLiteral("messagesStatusDelivered"));
        // Four intervals of 50 ms: if the controller still asked, the count would rise above 3.
        QTest::qWait(200);
        QCOMPARE(f->server.requests().size(), 3); // no further asking once final
    }

    // The sheet opened on the next message shows nothing of the previous one while it loads, and the
    // previous message's late answer never lands under the new number.
    void nextMessageNeverShowsThePrevious()
    {
        f->server.on("GET", detailPath, detailAnswer({{"id", 7}, {"originator", "FIRST"}}));
        ScriptedAnswer slowSecond = detailAnswer({{"id", 8}, {"originator", "SECOND"}});
        // Keeps the second load in flight while the checks below look at the empty state.
        slowSecond.delay = 300ms;
        f->server.on("GET", "/v1/panel/sms/8", slowSecond);
        SmsDetailController controller(f->services.get());
        controller.setMessageId(7);
        controller.load();
        QVERIFY(waitUntil([&] { return controller.hasData(); }));
        QCOMPARE(controller.message().value("originator").toString(), QStringLiteral("FIRST"));

        controller.setMessageId(8);
        // Setting another number clears the old data at once, before load is even called.
        QVERIFY(!controller.hasData());
        QVERIFY(controller.message().isEmpty());
        QVERIFY(controller.recipients().isEmpty());
        controller.load();
        QVERIFY(controller.loading());
        QVERIFY(!controller.hasData());
        QVERIFY(waitUntil([&] { return controller.hasData(); }));
        QCOMPARE(controller.message().value("originator").toString(), QStringLiteral("SECOND"));

        ScriptedAnswer slowFirst = detailAnswer({{"id", 7}, {"originator", "FIRST"}});
        slowFirst.delay = 300ms;
        f->server.on("GET", detailPath, slowFirst);
        controller.setMessageId(7);
        controller.load();
        controller.setMessageId(8); // picked another before the answer came
        // Changing the number also gives up the request under way. Nothing is loaded for 8 here,
        // so data that turned up later could come only from the answer for 7.
        QVERIFY(!controller.loading());
        // Has to be longer than the answer's 300 ms delay, or the check would run before the late
        // answer could do harm.
        QTest::qWait(500);
        QVERIFY(!controller.hasData());
    }

    void closedSheetDropsTheLateAnswer()
    {
        ScriptedAnswer slow = detailAnswer({{"originator", "LATE"}});
        slow.delay = 300ms;
        f->server.on("GET", detailPath, slow);
        SmsDetailController controller(f->services.get());
        controller.setMessageId(7);
        controller.load();
        // The number stays 7 here, so it is stop alone that has to keep the late answer out.
        controller.stop();
        QVERIFY(!controller.loading());
        QTest::qWait(500);
        QVERIFY(!controller.hasData());
    }

    void closedScreenWhileWaiting()
    {
        ScriptedAnswer slow = page({QJsonObject{{"id", 1}}});
        slow.delay = 300ms;
        f->server.on("GET", listPath, slow);
        // The lambda is called on the spot, to set the delay on the answer within the argument.
        f->server.on("GET", detailPath, [&] {
            ScriptedAnswer a = detailAnswer({{"id", 7}});
            a.delay = 300ms;
            return a;
        }());
        auto list = std::make_unique<MessagesController>(f->services.get());
        list->start();
        auto sheet = std::make_unique<SmsDetailController>(f->services.get());
        sheet->setMessageId(7);
        sheet->load();
        // Both controllers go while their requests are still open, before either answer can have
        // come.
        list.reset();
        sheet.reset();
        QTest::qWait(500); // the answers arrive for controllers that have gone: nothing may happen
        // One request each: destroying the controllers neither held them back nor led to another.
        QCOMPARE(f->server.requests().size(), 2);
    }

    // The export keeps the status it started with for all its pages, whatever the chips do meanwhile.
    void exportKeepsTheFilterItStartedWith()
    {
        ScriptedAnswer second = page({QJsonObject{{"id", 2}, {"status", "failed"}}}, "c3");
        // Holds the second page back so that the filter can change in the middle of the export.
        second.delay = 200ms;
        f->server.on("GET", listPath, {{"cursor", "c2"}}, second);
        f->server.on("GET", listPath, {{"cursor", "c3"}},
                     page({QJsonObject{{"id", 3}, {"status", "failed"}}}));
        f->server.on("GET", listPath, page({QJsonObject{{"id", 1}, {"status", "failed"}}}, "c2"));
        MessagesController controller(f->services.get());
        controller.selectStatus("failed");
        QVERIFY(waitUntil([&] { return controller.messages()->loadedOnce(); }));

        QTemporaryDir dir;
        controller.exportTo(QUrl::fromLocalFile(dir.filePath("messages.csv")));
        QVERIFY(waitUntil([&] { return controller.exporter()->pages() == 1; })); // the second on its way
        controller.selectStatus("delivered");
        QVERIFY(waitUntil([&] { return !controller.exporter()->running(); }));
        // One row from each of the three pages: the plain one, c2 and c3.
        QCOMPARE(controller.exporter()->rows(), 3);
        QStringList further;
        // The list loads no further page in this test, so requests with a cursor belong to the
        // export. First pages have none and are skipped, among them the one the list fetches for
        // "delivered".
        for (const ReceivedRequest& request : f->requestsTo(listPath))
            if (!request.queryValue("cursor").isEmpty())
                further.append(request.queryValue("cursor") + " " + request.queryValue("status"));
        QCOMPARE(further, QStringList({"c2 failed", "c3 failed"}));
    }

    void exportRowIsReadable()
    {
        const QStringList row = MessagesController::exportRow(
            {{"id", 9},
             {"created_at", "2024-03-05T07:09:00Z"},
             {"body", "Merhaba, \"dünya\""},
             {"recipients_sample", QJsonArray{"+905321234567", "+905329876543"}}});
        QCOMPARE(row,
                 (QStringList{"9", "2024-03-05 10:09:00", "-", "queued", "1", "+905321234567, +905329876543",
                              "1", "GSM7", QString::fromUtf8("Merhaba, \"dünya\"")}));
        // A column added to the row needs its heading too, or the cells would no longer line up.
        QCOMPARE(MessagesController::exportHeader().size(), row.size());
    }
};

// No window is needed here, so a core application will do; it still runs the event loop that the
// requests and timers depend on.
QTEST_GUILESS_MAIN(MessageHistoryTest)
#include "tst_message_history.moc"
