/*
 * Drives the audit log, dashboard and reports controllers without a window, against a scripted
 * server that records what it is asked. Each test first registers its answers, then creates a
 * controller on the fixture's services and waits for its state to change, since answers arrive
 * through the event loop. The export tests then compare the row count, the written file or the
 * recorded requests with the scripted pages. Delayed answers hold a request open while a test
 * changes a filter, cancels or destroys the controllers.
 */
#include "AuditLogController.h"
#include "DashboardController.h"
#include "PanelFixture.h"
#include "ReportsController.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString auditPath = QStringLiteral("/v1/panel/audit-logs");

// One page of answers whose events are numbered from first to first + count - 1, so auditPage(51,
// 20, ...) holds 51 to 70. The number is both the entity id and the payload's n, which lets a test
// recognise a single event in the file.
QJsonObject auditPage(int first, int count, const QString& next, int total)
{
    QJsonArray events;
    for (int i = 0; i < count; ++i)
        events.append(QJsonObject{{"action", "sms.sent"},
                                  {"user_name", "Ayşe"},
                                  {"created_at", "2025-03-05T06:07:00Z"},
                                  {"entity_id", first + i},
                                  {"payload", QJsonObject{{"n", first + i}}}});
    QJsonObject meta{{"can_see_full", true}};
    // The last page has no next_cursor at all, and that is where the walk over the pages ends.
    if (!next.isEmpty())
        meta.insert("next_cursor", next);
    return {{"data", events},
            {"meta", meta},
            {"stats", QJsonObject{{"total", total}}},
            {"actions", QJsonArray{}}};
}
} // namespace

// The audit log's export over every page, and the screens that load the reports and the audit log
// when they go while an answer is on its way.
class AuditControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;

private slots:
    // A new fixture for each test, so neither scripted answers nor recorded requests carry over.
    // The controllers are locals of the tests and are gone before cleanup() drops the services
    // they use.
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    // A screen left open over midnight offers the new day as soon as a picker opens.
    void latestPickableDayFollowsTheClock()
    {
        AuditLogController controller(f->services.get());
        QDate today(2026, 12, 31);
        // The lambda refers to the local variable, so assigning to today moves the controller's
        // clock without any waiting.
        controller.setClock([&] { return today; });
        QCOMPARE(controller.latestDate(), QDate(2026, 12, 31));
        // The range begins on 1 January two years back: 2024 for a day in 2026, 2025 once the year
        // turns.
        QCOMPARE(controller.earliestDate(), QDate(2024, 1, 1));
        QSignalSpy moved(&controller, &AuditLogController::pickableDaysChanged);

        today = QDate(2027, 1, 1);
        // Asking for a picker's start day is what brings the range up to date, so it comes before
        // the checks of the range.
        QCOMPARE(controller.toPickerStart(), QDate(2027, 1, 1));
        QCOMPARE(controller.latestDate(), QDate(2027, 1, 1));
        QCOMPARE(controller.earliestDate(), QDate(2025, 1, 1));
        QCOMPARE(moved.count(), 1);
        today = QDate(2027, 1, 2);
        // The "from" picker starts a week before today: 2 January 2027 less seven days is 26
        // December 2026.
        QCOMPARE(controller.fromPickerStart(), QDate(2026, 12, 26));
        QCOMPARE(controller.latestDate(), QDate(2027, 1, 2));
        QCOMPARE(controller.toPickerStart(), QDate(2027, 1, 2));
        QCOMPARE(moved.count(), 2); // the same day again changes nothing
    }

    // The export walks every page of the current filters and writes each event once.
    void exportWalksEveryPage()
    {
        // Istanbul is three hours ahead of UTC, so the events' 06:07Z has to appear in the file as
        // 09:07.
        useTimeZone("Europe/Istanbul");
        f->server.on("GET", auditPath, {{"cursor", ""}},
                     ScriptedAnswer::json(200, auditPage(1, 50, "p2", 70)));
        f->server.on("GET", auditPath, {{"cursor", "p2"}},
                     ScriptedAnswer::json(200, auditPage(51, 20, "", 70)));
        AuditLogController controller(f->services.get());
        controller.start();
        QVERIFY(waitUntil([&] { return controller.events()->count() == 50; }));
        // Sets the filter and waits for the reload, so that the export begins with it. The list
        // has then asked twice, once unfiltered and once filtered, and mid(2) below skips those
        // two requests.
        controller.selectAction("sms.sent");
        QVERIFY(waitUntil([&] { return !controller.events()->loading(); }));

        QTemporaryDir dir;
        const QString path = dir.filePath("audit.csv");
        controller.exportTo(QUrl::fromLocalFile(path));
        QVERIFY(waitUntil([&] { return !controller.exporter()->running(); }));
        QCOMPARE(controller.exporter()->rows(), 70);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in CRLF; skipping empty parts drops the piece after the last one. That leaves
        // the header and 70 events, 71 lines.
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 71);
        // The quotes inside the payload are doubled and the field itself is quoted, as CSV
        // requires.
        QCOMPARE(lines[1], QString("2025-03-05 09:07:00,SMS sent,sms.sent,Ayşe,,1,,\"{\"\"n\"\":1}\""));
        // The id column is meant here: in the payload the 70 is followed by a brace, not a comma.
        QVERIFY(lines[70].contains(",70,"));
        // Every export request carried the filter.
        for (const ReceivedRequest& request : f->requestsTo(auditPath).mid(2))
            QCOMPARE(request.queryValue("action"), QString("sms.sent"));
        qunsetenv("TZ");
    }

    // A filter changed while the export runs reloads the list, but the file keeps the filter it
    // started with on every page.
    void filterChangedMidExportKeepsTheFirst()
    {
        ScriptedAnswer second = ScriptedAnswer::json(200, auditPage(51, 20, "p3", 80));
        // The delay keeps the export between its first and second page long enough for the filter
        // to change.
        second.delay = std::chrono::milliseconds(200);
        f->server.on("GET", auditPath, {{"cursor", ""}},
                     ScriptedAnswer::json(200, auditPage(1, 50, "p2", 80)));
        f->server.on("GET", auditPath, {{"cursor", "p2"}}, second);
        f->server.on("GET", auditPath, {{"cursor", "p3"}},
                     ScriptedAnswer::json(200, auditPage(71, 10, "", 80)));
        AuditLogController controller(f->services.get());
        controller.selectAction("sms.sent");
        controller.setFromDate(QDate(2025, 3, 1));
        QVERIFY(waitUntil([&] { return !controller.events()->loading(); }));

        QTemporaryDir dir;
        controller.exportTo(QUrl::fromLocalFile(dir.filePath("audit.csv")));
        QVERIFY(waitUntil([&] { return controller.exporter()->pages() == 1; })); // the second on its way
        controller.selectAction("login");
        controller.setFromDate(QDate(2025, 3, 4));
        QVERIFY(waitUntil([&] { return !controller.exporter()->running(); }));
        QCOMPARE(controller.exporter()->rows(), 80);

        // The reloads of the list ask for a first page, without a cursor, so the requests that
        // have one belong to the export.
        QStringList further;
        for (const ReceivedRequest& request : f->requestsTo(auditPath))
            if (!request.queryValue("cursor").isEmpty())
                further.append(request.queryValue("cursor") + " " + request.queryValue("action") + " " +
                               request.queryValue("date_from"));
        QCOMPARE(further, QStringList({"p2 sms.sent 2025-03-01", "p3 sms.sent 2025-03-01"}));
    }

    void exportCancelledLeavesNoFile()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(200, auditPage(1, 50, "p2", 100));
        slow.delay = std::chrono::milliseconds(200);
        f->server.on("GET", auditPath, slow);
        AuditLogController controller(f->services.get());
        QTemporaryDir dir;
        const QString path = dir.filePath("audit.csv");
        controller.exportTo(QUrl::fromLocalFile(path));
        // The export counts as running as soon as exportTo returns, before an answer has come.
        QVERIFY(controller.exporter()->running());
        controller.exporter()->cancel();
        // Waits well past the 200 ms of the answer, so that a late page would have had its chance
        // to write the file.
        QTest::qWait(400);
        QVERIFY(!controller.exporter()->running());
        QVERIFY(!QFile::exists(path));
    }

    void screensClosedWhileWaiting()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
        slow.delay = std::chrono::milliseconds(150);
        f->server.on("GET", "/v1/panel/reports", slow);
        f->server.on("GET", "/v1/balance", slow);
        ScriptedAnswer slowAudit = ScriptedAnswer::json(200, auditPage(1, 3, "", 3));
        slowAudit.delay = std::chrono::milliseconds(150);
        f->server.on("GET", auditPath, slowAudit);
        {
            auto dashboard = std::make_unique<DashboardController>(f->services.get());
            auto reports = std::make_unique<ReportsController>(f->services.get());
            auto audit = std::make_unique<AuditLogController>(f->services.get());
            dashboard->start();
            reports->start();
            audit->start();
            // The three controllers send four requests between them. All must be out before the
            // block ends and destroys the controllers, or nothing would be left to arrive late.
            QVERIFY(waitUntil([&] { return f->server.requests().size() == 4; }));
        }
        QTest::qWait(400); // the answers arrive with nobody left to take them
        // Still four: the late answers set off no further request.
        QCOMPARE(f->server.requests().size(), 4);
    }
};

QTEST_GUILESS_MAIN(AuditControllerTest)
#include "tst_audit_controller.moc"
