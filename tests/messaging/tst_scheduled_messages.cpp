/*
 * Drives the scheduled-message list and its edit against a scripted service and checks both what
 * is sent and what the user is shown. init() sets the time zone before it builds a new
 * PanelFixture, and the tests then script answers by method and path on f->server before the call
 * that needs them. ScheduledMessagesController is tested for loading, filtering, row presentation
 * and cancelling, while ScheduledEdit comes from editOf(), which fixes its clock. The calls are
 * asynchronous, so results are awaited through signals or waitUntil(), and "nothing was sent" is
 * checked after a short pause.
 */
#include "PanelFixture.h"
#include "ScheduledEdit.h"
#include "ScheduledMessagesController.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;

namespace {
const QString listPath = QStringLiteral("/v1/panel/scheduled-messages");
// The 5 at the end has to match the id in message(), because the edit's PATCH must reach the path
// that editOf() scripts.
const QString messagePath = QStringLiteral("/v1/panel/scheduled-messages/5");
using Query = QList<std::pair<QString, QString>>;

// A fixed local "now" for the pickers (zone set per test).
const QDateTime fixedNow(QDate(2030, 1, 15), QTime(10, 0));

// Wraps rows and stats in the members of a list answer. The meta object is left empty, so the list
// has to load without any figures in it.
ScriptedAnswer listAnswer(const QJsonArray& rows, const QJsonObject& stats = {})
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", rows}, {"meta", QJsonObject{}}, {"stats", stats}});
}

// A pending record for the edit. The default run time is 12:00 on 20 January in the test zone,
// five days after fixedNow, so it counts as a time still to come.
QVariantMap message(const QString& body, const QString& runAt = "2030-01-20T09:00:00Z")
{
    return {{"id", 5}, {"body", body}, {"run_at", runAt}, {"status", "pending"}};
}
} // namespace

// Scheduled messages: the list's own rules, the edit that sends only what changed, and cancelling.
class ScheduledMessagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

    // Scripts a successful PATCH first, so a test that wants a failure must replace that answer
    // after this call. The edit is given a raw pointer to the fixture's services; as a local of
    // the test it is destroyed before cleanup() resets f.
    std::unique_ptr<ScheduledEdit> editOf(const QVariantMap& record)
    {
        f->server.on("PATCH", messagePath,
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"id", 5}}}}));
        auto edit = std::make_unique<ScheduledEdit>(f->services.get());
        edit->setClock([] { return fixedNow; });
        edit->open(record);
        return edit;
    }

    // Picks the edit's requests out of the server's log. The log grows over a whole test, so a
    // test with two saves clears it in between to count the second one alone.
    QList<ReceivedRequest> patches() const
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& r : f->server.requests())
            if (r.method == "PATCH")
                found.append(r);
        return found;
    }

private slots:
    void init()
    {
        // The sign in Etc zone names is reversed: GMT-3 is three hours ahead of UTC, so 09:00Z
        // reads as 12:00 local.
        useTimeZone("Etc/GMT-3");
        f = std::make_unique<PanelFixture>();
    }
    void cleanup() { f.reset(); }
    void cleanupTestCase() { qunsetenv("TZ"); }

    void opensOnPendingAndEveryChipTapReloads()
    {
        // The total of 99 is not the sum of the other three (4 + 2 + 1 = 7) and must not turn up
        // among the counters checked below.
        f->server.on("GET", listPath,
                     listAnswer({QJsonObject{{"id", 1}, {"status", "pending"}}},
                                {{"total", 99}, {"pending", 4}, {"fired", 2}, {"cancelled", 1}}));
        ScheduledMessagesController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.messages()->loadedOnce(); }));
        QCOMPARE(f->server.lastRequest().query, (Query{{"status", "pending"}, {"per_page", "30"}}));
        QStringList counters;
        for (const QVariant& c : controller.counters())
            counters.append(c.toMap().value("labelKey").toString() + "=" +
                            c.toMap().value("value").toString());
        QCOMPARE(counters,
                 (QStringList{"scheduledStatPending=4", "scheduledStatFired=2", "scheduledStatCancelled=1"}));

        // The filter does not change here, so a shortcut for an unchanged value would leave the
        // request count at 1 and fail the wait.
        controller.selectFilter("pending"); // the selected chip again
        QVERIFY(waitUntil(
            [&] { return f->server.requests().size() == 2 && controller.messages()->loadedOnce(); }));
        // "all" is not sent as a status: the parameter is left out and just per_page remains.
        controller.selectFilter("all");
        QVERIFY(waitUntil(
            [&] { return f->server.requests().size() == 3 && controller.messages()->loadedOnce(); }));
        QCOMPARE(f->server.lastRequest().query, (Query{{"per_page", "30"}}));
    }

    void rowShowsPreviewAndSample_data()
    {
        // The first two rows sit on both sides of the preview limit: 80 characters stay whole,
        // while 81 become the first 80 plus an ellipsis, 81 characters again.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sample");
        QTest::newRow("80 characters whole")
            << QJsonObject{{"body", QString(80, 'a')}} << QString(80, 'a') << "";
        QTest::newRow("81 cut with an ellipsis")
            << QJsonObject{{"body", QString(81, 'a')}} << QString(80, 'a') + QChar(0x2026) << "";
        QTest::newRow("two samples") << QJsonObject{{"recipients_sample", QJsonArray{"905321", "905322"}}}
                                     << ""
                                     << "905321, 905322";
    }

    void rowShowsPreviewAndSample()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, body);
        QFETCH(QString, sample);
        // No record in the table has a part count, a recipient count or a status, so the last
        // three checks pin the defaults: one part, no recipients, not pending.
        const QVariantMap row = ScheduledMessagesController::presentRow(record);
        QCOMPARE(row.value("body").toString(), body);
        QCOMPARE(row.value("sample").toString(), sample);
        QCOMPARE(row.value("parts").toInt(), 1);
        QCOMPARE(row.value("recipients").toInt(), 0);
        QVERIFY(!row.value("pending").toBool());
    }

    // The original is always "Merhaba" at the default run time, so a row with that body and no new
    // time is an edit without changes. A body of blanks ends the same way: no request, and
    // nothingChanged instead of saved.
    void editSendsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("newBody");
        QTest::addColumn<bool>("newTime");
        QTest::addColumn<QByteArray>("sent"); // empty: no request
        QTest::newRow("only the run time")
            << "Merhaba" << true << QByteArray(R"({"run_at":"2030-02-01T11:30:00.000Z"})");
        QTest::newRow("only the body") << "Yeni metin" << false << QByteArray(R"({"body":"Yeni metin"})");
        QTest::newRow("both, run time first")
            << "Yeni" << true << QByteArray(R"({"run_at":"2030-02-01T11:30:00.000Z","body":"Yeni"})");
        QTest::newRow("nothing changed") << "Merhaba" << false << QByteArray();
        QTest::newRow("body blanked") << "   " << false << QByteArray();
    }

    void editSendsOnlyWhatChanged()
    {
        QFETCH(QString, newBody);
        QFETCH(bool, newTime);
        QFETCH(QByteArray, sent);
        auto edit = editOf(message("Merhaba"));
        QSignalSpy saved(edit.get(), &ScheduledEdit::saved);
        QSignalSpy unchanged(edit.get(), &ScheduledEdit::nothingChanged);
        edit->setBody(newBody);
        if (newTime)
            edit->chooseRunAt(QDate(2030, 2, 1), 14, 30); // local, three hours ahead of UTC
        edit->save();
        // nothingChanged is counted straight after save(), so it has to be emitted during that
        // call. The pause then gives an unwanted request time to reach the server before the
        // count.
        if (sent.isEmpty()) {
            QCOMPARE(unchanged.size(), 1);
            QTest::qWait(50);
            QCOMPARE(patches().size(), 0);
            return;
        }
        QVERIFY(saved.wait(5000));
        QCOMPARE(patches().size(), 1);
        // Compared as raw bytes, so the order of the members matters as well: run_at comes before
        // body.
        QCOMPARE(patches().first().body, sent);
        QCOMPARE(f->snackBars()->text(), qtTrId("scheduledEditSuccess"));
    }

    // A stored body longer than the field takes is kept whole: never sent back cut.
    void longStoredBodyIsNeverSentCut()
    {
        const QString stored = QString(1050, 'x');
        auto edit = editOf(message(stored));
        QCOMPARE(edit->body(), stored);
        // Opening a record with 1050 characters must not count as a change, otherwise a new run
        // time would take the text along.
        QVERIFY(!edit->bodyChanged());
        edit->chooseRunAt(QDate(2030, 2, 1), 14, 30);
        QSignalSpy saved(edit.get(), &ScheduledEdit::saved);
        edit->save();
        QVERIFY(saved.wait(5000));
        QVERIFY(!patches().first().json().toObject().contains("body"));

        // Edited but still over the field's limit: refused under the field, nothing sent.
        f->server.clearLog();
        // One more character makes the body differ from the stored one, so it would have to be
        // sent, and now the length check applies.
        edit->setBody(stored + "y");
        edit->save();
        QCOMPARE(edit->bodyErrorMap().value("key").toString(), QStringLiteral("commonFieldTooLong"));
        QTest::qWait(50);
        QCOMPARE(patches().size(), 0);
    }

    // The dialog asks about {{variables}} only when a save would send the text on: after a change.
    void placeholdersCountOnceSomethingChanged()
    {
        auto edit = editOf(message("Sayın {{ad}}, randevunuz yarın"));
        QVERIFY(edit->unfilledPlaceholders().isEmpty());
        edit->chooseRunAt(QDate(2030, 2, 1), 14, 30);
        // The new run time alone is enough for {{ad}} to count, although the body is still the
        // stored one.
        QCOMPARE(edit->unfilledPlaceholders(), QStringList{"ad"});
        // The name replaces {{ad}}, and the opt-out link is not reported as a placeholder to fill.
        edit->setBody("Sayın Ayşe, randevunuz yarın {{LEGAL_OPTOUT_LINK}}");
        QVERIFY(edit->unfilledPlaceholders().isEmpty());
    }

    void pickersStartFromTheRunTimeOrAnHourFromNow()
    {
        // A run time that cannot be parsed shows as "-" and the picker falls back to an hour from
        // now: 10:00 becomes 11.
        auto unparsable = editOf(message("x", "someday"));
        QCOMPARE(unparsable->runAtText(), QStringLiteral("-"));
        QVariantMap start = unparsable->pickerStart();
        QCOMPARE(start.value("hour").toInt(), 11);
        QCOMPARE(start.value("minimumDate").toDate(), fixedNow.date());
        // 31536000 seconds are 365 days, so the last date offered is 15 January 2031.
        QCOMPARE(start.value("maximumDate").toDate(), fixedNow.addSecs(31536000).date());

        auto stored = editOf(message("x", "2030-01-20T09:00:00Z"));
        QCOMPARE(stored->runAtText(), QStringLiteral("20.01.2030 12:00"));
        start = stored->pickerStart();
        QCOMPARE(start.value("initialDate").toDate(), QDate(2030, 1, 20));
        QCOMPARE(start.value("hour").toInt(), 12);

        // This run time is 12:00 local on the day before New Year. The expected hour of 11 shows
        // that a past time is dropped in favour of an hour from now.
        auto past = editOf(message("x", "2029-12-31T09:00:00Z"));
        QCOMPARE(past->pickerStart().value("hour").toInt(), 11);
    }

    void editFailureKeepsTheDialogOpen()
    {
        auto edit = editOf(message("Merhaba"));
        // Replaces the success that editOf() scripted, so it has to come after that call. The user
        // is shown the detail, not the title.
        f->server.on("PATCH", messagePath,
                     ScriptedAnswer::json(409, QJsonObject{{"title", "x"}, {"detail", "No longer pending"}}));
        QSignalSpy saved(edit.get(), &ScheduledEdit::saved);
        edit->setBody("Yeni");
        edit->save();
        QVERIFY(waitUntil([&] { return f->snackBars()->isError(); }));
        QCOMPARE(f->snackBars()->text(), QStringLiteral("No longer pending"));
        QCOMPARE(saved.size(), 0);
        // The typed text survives the refusal, so the user can try again without writing it anew.
        QCOMPARE(edit->body(), QStringLiteral("Yeni"));
    }

    // With 0 credits released the message must be the plain one, not a sentence about 0 credits.
    void cancelTellsTheCreditsReturned_data()
    {
        QTest::addColumn<int>("released");
        QTest::addColumn<QString>("snack");
        QTest::newRow("three credits") << 3 << qtTrId("scheduledCancelSuccessWithCredits").arg(3);
        QTest::newRow("none") << 0 << qtTrId("scheduledCancelSuccess");
    }

    void cancelTellsTheCreditsReturned()
    {
        QFETCH(int, released);
        QFETCH(QString, snack);
        f->server.on("GET", listPath, listAnswer({}));
        f->server.on(
            "DELETE", messagePath,
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"released_credits", released}}}}));
        ScheduledMessagesController controller(f->services.get());
        // start() is not called here, so the GET awaited at the end can come only from the
        // cancellation.
        controller.cancelMessage(5);
        QVERIFY(waitUntil([&] { return f->snackBars()->text() == snack; }));
        // The list is loaded again after the cancellation.
        QVERIFY(waitUntil([&] { return f->server.lastRequest().method == "GET"; }));
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(ScheduledMessagesTest)
#include "tst_scheduled_messages.moc"
