/*
 * Loads the real audit log screen over a scripted server and checks what a person would see and
 * what the server was asked. A test registers its answers first, since the screen loads its first
 * page by itself, then builds the harness and finds items by name. Rows, texts and sheets appear
 * some time later, so the checks that depend on them are retried. Where a native dialog or a
 * picker would be in the way, the test sets its properties and raises its signal instead.
 */
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString auditPath = QStringLiteral("/v1/panel/audit-logs");
const QString screen = QStringLiteral("qrc:/Kalvento/Audit/AuditLogScreen.qml");

// An event with every member the detail sheet shows, so a test names just the action it is about.
QJsonObject auditEvent(const QString& action, const QJsonObject& more = {})
{
    QJsonObject e{{"action", action},
                  {"user_name", "Ayşe Demir"},
                  {"entity_type", "App\\Models\\Message"},
                  {"entity_id", 17},
                  {"ip", "85.105.*.*"},
                  {"created_at", "2025-03-05T06:07:00Z"},
                  {"payload", QJsonObject{{"recipients", 2}, {"meta", QJsonObject{{"parts", 1}}}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// The body of one answer. An empty next makes it the last page, canSeeFull decides about the
// masked notice, and actions fills the filter's drop-down.
QJsonObject page(const QJsonArray& events, const QString& next, bool canSeeFull, const QJsonArray& actions,
                 int total)
{
    QJsonObject meta{{"can_see_full", canSeeFull}};
    if (!next.isEmpty())
        meta.insert("next_cursor", next);
    return {{"data", events}, {"meta", meta}, {"actions", actions}, {"stats", QJsonObject{{"total", total}}}};
}
} // namespace

// The audit log as a person sees it: total, filters, masked notice, rows and the detail sheet.
class AuditViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Uses the services inside f, so it is declared after f and destroyed before it.
    std::unique_ptr<ScreenHarness> ui;

    // The texts of the visible items with this name, in the order found. Hidden items are left
    // out, as findAll can return those too.
    QStringList shown(const QString& name)
    {
        QStringList texts;
        for (QQuickItem* item : ui->findAll(name))
            if (item->isVisible())
                texts.append(item->property("text").toString());
        return texts;
    }

    // Returns the requests received so far, so a retried check has to call it again rather than
    // keep the list.
    QList<ReceivedRequest> auditRequests() { return f->requestsTo(auditPath); }

private slots:
    // The zone is set before the screen exists, so that the times are already formatted in it.
    void init()
    {
        useTimeZone("Europe/Istanbul");
        f = std::make_unique<PanelFixture>();
    }

    // The screen goes first, while the services it was built on are still there.
    void cleanup()
    {
        ui.reset();
        f.reset();
        qunsetenv("TZ");
    }

    void rowsTotalAndMaskedNotice()
    {
        // Three kinds of event: one with a label, one whose action is not in the table and is
        // shown as it is, and one with no action, shown as "unknown".
        f->server.on("GET", auditPath,
                     ScriptedAnswer::json(200, page({auditEvent("sms.sent"), auditEvent("sms.bounced"),
                                                     QJsonObject{{"created_at", "2025-03-05T06:07:00Z"}}},
                                                    "", false, {"sms.sent", "login"}, 3)));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        QTRY_COMPARE(ui->findAll("auditRow").size(), 3);
        QCOMPARE(ui->text("auditTotal"), QString("3 total events"));
        QCOMPARE(shown("auditRowLabel"), QStringList({"SMS sent", "sms.bounced", "unknown"}));
        QCOMPARE(shown("auditRowTime").first(), QString("05.03.2025 09:07"));
        // The answer said can_see_full is false, so the notice has to show.
        QVERIFY(ui->find("auditMaskedNotice")->isVisible());
        // The list asked for 50 without filters.
        const ReceivedRequest first = auditRequests().first();
        QCOMPARE(first.queryValue("per_page"), QString("50"));
        // Null rather than empty is asked for: the parameters must not be sent at all when no
        // filter is set.
        QVERIFY(first.queryValue("action").isNull() && first.queryValue("cursor").isNull());

        // Colours by prefix: the unlisted "sms." event is blue like "SMS sent"; an unknown one grey.
        const QList<QQuickItem*> labels = ui->findAll("auditRowLabel");
        QCOMPARE(labels[0]->property("color"), labels[1]->property("color"));
        QVERIFY(labels[0]->property("color") != labels[2]->property("color"));

        ui->click(ui->findAll("auditRow").first());
        QQuickItem* title = nullptr;
        // The sheet's items may not exist yet on the first tries, so the lookup is repeated inside
        // the macro and the pointer is tested before it is used.
        QTRY_VERIFY((title = ui->find("auditDetailTitle")) && title->isVisible());
        QCOMPARE(title->property("text").toString(), QString("SMS sent"));
        QCOMPARE(ui->text("auditDetailAction"), QString("sms.sent"));
        // The keys come out sorted, meta before recipients, although the event was built the other
        // way round.
        QCOMPARE(ui->find("auditDetailPayloadText")->property("text").toString(),
                 QString("{\n  \"meta\": {\n    \"parts\": 1\n  },\n  \"recipients\": 2\n}"));
        QVERIFY(ui->find("auditDetailMasked")->isVisible());
        QVERIFY(ui->find("auditDetailEntityId")->isVisible());
        ui->click("auditDetailClose");
        // Closing may hide the sheet or destroy it; both count as closed.
        QTRY_VERIFY(!ui->find("auditDetailTitle") || !ui->find("auditDetailTitle")->isVisible());
    }

    void fullViewShowsNoNotice()
    {
        f->server.on("GET", auditPath,
                     ScriptedAnswer::json(200, page({auditEvent("login")}, "", true, {"login"}, 1)));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_COMPARE(ui->findAll("auditRow").size(), 1);
        // The notice exists but is hidden here, whereas the masked hint in the detail sheet is not
        // created at all, hence the different check below.
        QVERIFY(!ui->find("auditMaskedNotice")->isVisible());
        ui->click(ui->findAll("auditRow").first());
        QTRY_VERIFY(ui->find("auditDetailTitle") && ui->find("auditDetailTitle")->isVisible());
        QVERIFY(ui->findAll("auditDetailMasked").isEmpty());
    }

    // The drop-down offers the first page's actions; choosing one reloads from the start with it.
    void actionFilterReloads()
    {
        // The answers differ by the action asked for, and the totals 80 and 1 tell on screen which
        // one has arrived.
        f->server.on(
            "GET", auditPath, {{"action", ""}},
            ScriptedAnswer::json(200, page({auditEvent("login")}, "", true, {"login", "sms.sent"}, 80)));
        f->server.on("GET", auditPath, {{"action", "sms.sent"}},
                     ScriptedAnswer::json(200, page({auditEvent("sms.sent")}, "", true, {"sms.sent"}, 1)));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_COMPARE(ui->findAll("auditRow").size(), 1);
        QObject* controller = ui->findObject("auditLogController");
        // The two actions from the server and the entry for all actions make three choices. After
        // the filtered answer, which names one action, there are two.
        QCOMPARE(controller->property("actionChoices").toList().size(), 3);

        // Calls the controller directly, without opening the drop-down. The return value is
        // checked because a renamed method would otherwise just do nothing.
        QVERIFY(QMetaObject::invokeMethod(controller, "selectAction", Q_ARG(QString, "sms.sent")));
        QTRY_COMPARE(ui->text("auditTotal"), QString("1 total events"));
        const ReceivedRequest filtered = auditRequests().last();
        QCOMPARE(filtered.queryValue("action"), QString("sms.sent"));
        // A new filter starts a new list, so a cursor from the old one must not be sent along.
        QVERIFY(filtered.queryValue("cursor").isNull());
        QCOMPARE(controller->property("actionChoices").toList().size(), 2);
        QCOMPARE(ui->find("auditActionFilter")->property("displayText").toString(), QString("SMS sent"));
        QVERIFY(ui->find("auditClearFilters")->isVisible());

        // An empty action takes the filter off and brings back the total of 80.
        QVERIFY(QMetaObject::invokeMethod(controller, "selectAction", Q_ARG(QString, "")));
        QTRY_COMPARE(ui->text("auditTotal"), QString("80 total events"));
        QVERIFY(auditRequests().last().queryValue("action").isNull());
        QCOMPARE(ui->find("auditActionFilter")->property("displayText").toString(), QString("All actions"));
    }

    // The chosen local day goes out as YYYY-MM-DD and shows on its chip.
    void dateChipSendsTheLocalDay()
    {
        // Kiritimati is 14 hours ahead of UTC, so midnight there on 5 March is 10:00 on 4 March in
        // UTC. A day taken from the UTC time would go out as 2024-03-04, and the test would
        // notice.
        useTimeZone("Pacific/Kiritimati");
        f->server.on("GET", auditPath, ScriptedAnswer::json(200, page({}, "", true, {}, 0)));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_COMPARE(auditRequests().size(), 1);
        QTRY_VERIFY(ui->find("listPlaceholder") && ui->find("listPlaceholder")->isVisible() &&
                    ui->text("placeholderText", ui->find("listPlaceholder")) == "No audit events yet");
        QCOMPARE(ui->find("auditFromChip")->property("text").toString(), QString("From: not set"));

        QObject* picker = ui->findObject("auditDatePicker");
        // Says which end of the range the next day is for, so it has to be set before datePicked
        // is raised.
        QVERIFY(picker->setProperty("pickingFrom", true));
        QVERIFY(QMetaObject::invokeMethod(picker, "datePicked",
                                          Q_ARG(QDateTime, QDate(2024, 3, 5).startOfDay(Qt::LocalTime))));
        // One more request for each change: one from loading, a second for the date, a third once
        // the filters are cleared.
        QTRY_COMPARE(auditRequests().size(), 2);
        QCOMPARE(auditRequests().last().queryValue("date_from"), QString("2024-03-05"));
        QVERIFY(auditRequests().last().queryValue("date_to").isNull());
        QCOMPARE(ui->find("auditFromChip")->property("text").toString(), QString("From: 2024-03-05"));

        // The button appears only when a filter is set, so the test waits for it before clicking.
        QTRY_VERIFY(ui->find("auditClearFilters")->isVisible());
        ui->click("auditClearFilters");
        QTRY_COMPARE(auditRequests().size(), 3);
        QVERIFY(auditRequests().last().queryValue("date_from").isNull());
        // With no filter left the button is gone from the screen, not merely hidden.
        QTRY_VERIFY(ui->findAll("auditClearFilters").isEmpty());
    }

    void failedFirstPageShowsRetry()
    {
        // The detail in the error body is meant for the user and has to appear as the
        // placeholder's text.
        f->server.on("GET", auditPath, ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_VERIFY(ui->find("listPlaceholder") &&
                    ui->text("placeholderText", ui->find("listPlaceholder")) == "Bakımdayız");
        // Loaded once (failed): the notice shows, since the user was not said to see everything.
        QVERIFY(ui->find("auditMaskedNotice")->isVisible());
        // From here on the same request succeeds, so the click on the placeholder's button can
        // fill the list.
        f->server.on("GET", auditPath,
                     ScriptedAnswer::json(200, page({auditEvent("login")}, "", false, {}, 1)));
        ui->click(ui->find("placeholderAction", ui->find("listPlaceholder")));
        QTRY_COMPARE(ui->findAll("auditRow").size(), 1);
    }

    // The export asks where to save in a folder that exists (no documents folder here: the home
    // folder), with Save on its button; a file that cannot be written is named with the reason.
    void exportAsksWhereToSaveAndNamesAFailedFile()
    {
        // An empty temporary home, so the result does not depend on the folders of whoever runs
        // the test.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // On Linux, Qt reads the place of the documents folder from a file in the configuration
        // folder. Pointing that at an empty place keeps the real user's setting out.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        f->server.on("GET", auditPath,
                     ScriptedAnswer::json(200, page({auditEvent("login")}, "", true, {}, 1)));
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_COMPARE(ui->findAll("auditRow").size(), 1);
        ui->click("auditExport");
        QObject* dialog = ui->findObject("auditExportDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Everything is read before the environment is put back, and compared after that. A
        // failing QCOMPARE leaves the function at once, and HOME would then still name the
        // temporary folder during the tests that follow.
        const QUrl folder = dialog->property("currentFolder").toUrl();
        const QUrl chosen = dialog->property("selectedFile").toUrl();
        const QString accept = dialog->property("acceptLabel").toString();
        const int mode = dialog->property("fileMode").toInt();
        QMetaObject::invokeMethod(dialog, "close");
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(folder, QUrl::fromLocalFile(home.path()));
        // RemoveFilename keeps the slash at the end, so the expected folder needs one too.
        QCOMPARE(chosen.adjusted(QUrl::RemoveFilename), QUrl::fromLocalFile(home.path() + "/"));
        QVERIFY2(chosen.fileName().startsWith("kalvento-audit-"), qPrintable(chosen.toString()));
        QCOMPARE(accept, qtTrId("commonSave"));
        QCOMPARE(mode, 2); // FileDialog.SaveFile

        // The folder "gone" was never created, so the file cannot be opened for writing.
        const QString missing = home.filePath("gone/audit.csv");
        // Stands in for the user's choice: the file is set first, because the handler of accepted
        // needs it.
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(missing));
        QMetaObject::invokeMethod(dialog, "accepted");
        QTRY_VERIFY(f->snackBars()->isError());
        QVERIFY2(f->snackBars()->text().contains(missing), qPrintable(f->snackBars()->text()));
    }

    // The export runs in the activity center: the screen built again while it runs (F5, back to the
    // section) shows its progress again, and Cancel there stops it without a file.
    void runningExportShowsAgainInARebuiltScreen()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(200, page({auditEvent("login")}, "", true, {}, 2));
        // Long enough for the second screen to be built while the export still waits for its
        // second page.
        slow.delay = std::chrono::milliseconds(800);
        f->server.on("GET", auditPath, {{"cursor", "c2"}}, slow);
        // The first page names c2 as its next cursor. The export therefore has to ask for the slow
        // page, while the list already shows its one row.
        f->server.on("GET", auditPath,
                     ScriptedAnswer::json(200, page({auditEvent("login")}, "c2", true, {}, 2)));
        QTemporaryDir dir;
        const QString path = dir.filePath("audit.csv");
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QTRY_COMPARE(ui->findAll("auditRow").size(), 1);
        QObject* dialog = ui->findObject("auditExportDialog");
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(dialog, "accepted");
        QTRY_VERIFY(ui->find("auditExportProgress")->isVisible());

        // The new screen is built before the assignment destroys the old one, so for a moment both
        // exist over the same services.
        ui = std::make_unique<ScreenHarness>(f->services.get(), screen);
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        QTRY_VERIFY(ui->find("auditExportProgress")->isVisible());
        // While an export runs no second one can be started, and that holds in the rebuilt screen
        // as well.
        QVERIFY(!ui->find("auditExport")->isEnabled());
        // Cancels from the new screen an export that was started in the old one. The button is
        // looked up inside the progress item.
        ui->click(ui->find("exportCancel", ui->find("auditExportProgress")));
        QTRY_VERIFY(!ui->find("auditExportProgress")->isVisible());
        QVERIFY(ui->find("auditExport")->isEnabled());
        // One second is more than the page's 800 ms, so a file written by the late answer would be
        // found below.
        QTest::qWait(1000); // the slow page comes and is dropped
        QVERIFY(!QFile::exists(path));
    }
};

// Needs the full application object, as the screen has windows and items; the other audit tests do
// without.
QTEST_MAIN(AuditViewTest)
#include "tst_audit_view.moc"
