// The new-campaign form's upload as a person sees it: Cancel while the request goes up, then only a
// note that the answer is awaited, and the button's own busy text.
#include "ApiClient.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Each test works the real screen with clicks and keys against the scripted server in
// PanelFixture, then checks both what is shown and what the server received. Qt Test runs init and
// cleanup around every test slot, so no screen, service or recorded request carries over from one
// test to the next.
class BulkSmsViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Holds a screen built on the raw services pointer taken from f, so it has to go before f
    // does.
    std::unique_ptr<ScreenHarness> ui;
    // Shared by all tests in the run; list.csv is written afresh by each startUpload.
    QTemporaryDir dir;

    // isVisible gives the effective state: an item inside a hidden parent counts as hidden too.
    bool shown(const QString& name) { return ui->find(name)->isVisible(); }

    // Fills the form with a file as its source, submits it and returns once the upload panel is
    // up. The click sends the request, so a test has to script its POST answer before calling
    // this.
    void startUpload(const QByteArray& content)
    {
        QFile file(dir.filePath("list.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so the form finds the whole file on disk.
        file.close();
        QObject* form = ui->findObject("bulkForm");
        QVERIFY(form);
        form->setProperty("name", "Mayıs");
        form->setProperty("body", "Merhaba");
        form->setProperty("source", "file");
        // Hands the file over by method name, with no file dialog involved. invokeMethod returns
        // false when no pickFile takes a QUrl, so a changed signature fails here.
        QVERIFY(
            QMetaObject::invokeMethod(form, "pickFile", Q_ARG(QUrl, QUrl::fromLocalFile(file.fileName()))));
        QVERIFY(!shown("bulkUpload"));
        QCOMPARE(ui->find("bulkSubmit")->property("text").toString(), QStringLiteral("Create Campaign"));
        ui->click("bulkSubmit");
        QVERIFY(ScreenHarness::waitFor([&] { return shown("bulkUpload"); }));
        QCOMPARE(ui->find("bulkSubmit")->property("text").toString(), QStringLiteral("Creating..."));
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        // The screen asks for the campaign list as it opens, so this answer has to be in place
        // before the harness is built.
        f->server.on("GET", "/v1/panel/bulk-sms",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{}}}));
        // Tall enough that the whole form, its summary included, is on screen for the clicks.
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Messaging/BulkSmsScreen.qml",
                                             QVariantMap{}, QSize(1000, 1400));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    void cleanup()
    {
        // The screen goes first because it still uses the services that f owns.
        ui.reset();
        f.reset();
    }

    // The file chooser's filter must read as the four patterns: Qt's own dialog takes the first bracket
    // for the patterns, so a bracket in the label ("File (CSV/TXT/XLSX)") hid every CSV file.
    void fileChooserOffersTheFourKinds()
    {
        QObject* dialog = ui->findObject("bulkFileDialog");
        QVERIFY(dialog);
        const QStringList filters = dialog->property("nameFilters").toStringList();
        QCOMPARE(filters.size(), 1);
        const QString filter = filters.first();
        const qsizetype open = filter.indexOf('(');
        // Demands a label before the bracket, exactly one opening bracket, and the closing one at
        // the very end.
        QVERIFY2(open > 0 && filter.lastIndexOf('(') == open && filter.endsWith(')'), qPrintable(filter));
        // Cuts away the label and both brackets: "Files (*.csv *.txt)" would leave "*.csv *.txt",
        // split at the space. The order of the patterns counts as well.
        QCOMPARE(filter.mid(open + 1).chopped(1).split(' '),
                 (QStringList{"*.csv", "*.txt", "*.xlsx", "*.xls"}));
    }

    // The summary reads as a person sees it, and a text with {{variables}} left asks before the campaign
    // is created; going back keeps the text and puts the keyboard in it.
    void summaryAndPlaceholderQuestion()
    {
        f->server.on("POST", "/v1/panel/bulk-sms",
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 0}}}}));
        QObject* form = ui->findObject("bulkForm");
        QVERIFY(!shown("bulkSummary"));
        const QString body = QStringLiteral("Merhaba {{ad}}");
        form->setProperty("name", "Mayıs");
        form->setProperty("body", body);
        // Four lines give one of each case: the first is valid with a name after the comma, the
        // second repeats its number, the third is a new valid number and the fourth is too short.
        // That makes 2 recipients, 1 duplicate and 1 invalid entry.
        form->setProperty("manualText", "5321112233,Ali\n5321112233\n5321112244\n12345");
        QVERIFY(shown("bulkSummary"));
        QCOMPARE(ui->text("bulkSummaryValid"), QStringLiteral("2 recipients detected"));
        QCOMPARE(ui->text("bulkSummaryDuplicates"), QStringLiteral("Duplicates removed: 1 (5321112233)"));
        QCOMPARE(ui->text("bulkSummaryInvalid"), QStringLiteral("Invalid entries removed: 1 (12345)"));
        // Only the recipients that remain are charged: 1 part × 2 recipients = 2 credits, with the
        // duplicate and the invalid entry left out.
        QCOMPARE(ui->text("bulkSummaryCredits"),
                 QStringLiteral("Credits needed: 2 (1 part(s) per message × 2 recipient(s))"));

        QObject* dialog = ui->findObject("unfilledPlaceholdersDialog");
        QVERIFY(dialog);
        auto* footer = qvariant_cast<QQuickItem*>(dialog->property("footer"));
        ui->click("bulkSubmit");
        // A popup's opened turns true only when its enter transition has ended, and visible turns
        // false only after the exit transition, so the clicks never meet a dialog in motion.
        QTRY_VERIFY(dialog->property("opened").toBool());
        ui->click(ui->find("confirmCancel", footer));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(ui->find("textAreaInput", ui->find("bulkBody"))->property("text").toString(), body);
        QVERIFY(ui->find("textAreaInput", ui->find("bulkBody"))->hasActiveFocus());
        // The list is fetched from the same path with GET, so only the method tells a create from
        // a reload.
        const auto posts = [&] {
            int count = 0;
            for (const ReceivedRequest& request : f->requestsTo("/v1/panel/bulk-sms"))
                count += request.method == "POST" ? 1 : 0;
            return count;
        };
        // The question held the request back: the first click on the button sent nothing.
        QCOMPARE(posts(), 0);

        ui->click("bulkSubmit");
        QTRY_VERIFY(dialog->property("opened").toBool());
        ui->click(ui->find("confirmAccept", footer));
        QTRY_COMPARE(posts(), 1);
        // The list reloads after a create; let that end before the services go.
        QTRY_COMPARE(f->snackBars()->text(), qtTrId("bulkCreated"));
        // Three requests in all: the list when the screen opened, the POST, and the list again
        // after it.
        QTRY_COMPARE(f->requestsTo("/v1/panel/bulk-sms").size(), 3);
        QTest::qWait(100);
    }

    // Ctrl+Enter from the body creates the campaign, as the button does.
    void ctrlEnterCreates()
    {
        f->server.on("POST", "/v1/panel/bulk-sms",
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 0}}}}));
        QObject* form = ui->findObject("bulkForm");
        form->setProperty("name", "Mayıs");
        form->setProperty("body", "Merhaba");
        form->setProperty("manualText", "5321112233");
        // Key events sent to the window go to its focus item, so the inner text input has to hold
        // the focus first.
        ui->find("textAreaInput", ui->find("bulkBody"))->forceActiveFocus();
        QTest::keyClick(ui->window(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(f->snackBars()->text(), qtTrId("bulkCreated"));
        int posts = 0;
        for (const ReceivedRequest& request : f->requestsTo("/v1/panel/bulk-sms"))
            posts += request.method == "POST" ? 1 : 0;
        // Exactly one, so the shortcut must not submit twice.
        QCOMPARE(posts, 1);
        QTRY_COMPARE(f->requestsTo("/v1/panel/bulk-sms").size(), 3);
        QTest::qWait(100);
    }

    void cancelBeforeTheRequestWentOut()
    {
        // Qt opens six connections to one host; while each holds a slow request, the upload waits.
        ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
        // Has to outlast the start of the upload, the 200 ms wait and the click on Cancel.
        slow.delay = std::chrono::milliseconds(1500);
        f->server.on("GET", "/v1/panel/held", slow);
        int heldDone = 0;
        // A QCoro task starts at once and runs on after its Task is dropped, so the loop below has
        // six requests open side by side. The coroutines reach heldDone through the closure, so
        // both must outlive them.
        auto hold = [&]() -> QCoro::Task<void> {
            ApiRequest request = ApiRequest::get("/v1/panel/held");
            co_await f->services->apiClient()->send(std::move(request));
            ++heldDone;
        };
        for (int i = 0; i < 6; ++i)
            hold();
        // The upload may start only when the server has seen all six; before that a connection
        // could still be free for it.
        QVERIFY(ScreenHarness::waitFor([&] {
            int held = 0;
            for (const ReceivedRequest& request : f->server.requests())
                held += request.path == u"/v1/panel/held" ? 1 : 0;
            return held == 6;
        }));
        f->server.on("POST", "/v1/panel/bulk-sms",
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}}));
        startUpload(QByteArray(256 * 1024, '5'));
        QTest::qWait(200);
        QVERIFY(shown("bulkUploadCancel"));
        QVERIFY(shown("bulkUploadProgress"));
        QVERIFY(!shown("bulkUploadWaiting"));

        ui->click("bulkUploadCancel");
        QVERIFY(ScreenHarness::waitFor([&] { return !shown("bulkUpload"); }));
        QCOMPARE(ui->find("bulkSubmit")->property("text").toString(), QStringLiteral("Create Campaign"));
        // A cancel by the user is no error and gets no message.
        QVERIFY(!f->snackBars()->visible());
        // Not even once the connections are free again.
        QVERIFY(ScreenHarness::waitFor([&] { return heldDone == 6; }));
        // Leaves time for a POST that was only queued, not dropped, to reach the server and fail
        // the check below.
        QTest::qWait(200);
        for (const ReceivedRequest& request : f->server.requests())
            QVERIFY(request.method != "POST");
    }

    void waitingForTheAnswerOffersNoCancel()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}});
        // Keeps the answer back long enough for the state between "all sent" and "answered" to be
        // seen.
        slow.delay = std::chrono::milliseconds(1500);
        f->server.on("POST", "/v1/panel/bulk-sms", slow);
        // The path ends in the id that the create answer gives, so the two 4s belong together.
        f->server.on("GET", "/v1/panel/bulk-sms/4",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"id", 4}}}}));
        startUpload(QByteArray(64 * 1024, '5'));
        QVERIFY(ScreenHarness::waitFor([&] { return shown("bulkUploadWaiting"); }));
        QCOMPARE(ui->text("bulkUploadWaiting"), qtTrId("bulkUploadAwaitingAnswer"));
        QVERIFY(!shown("bulkUploadCancel"));
        QVERIFY(!shown("bulkUploadProgress"));

        QVERIFY(ScreenHarness::waitFor([&] { return !shown("bulkUpload"); }));
        QCOMPARE(f->snackBars()->text(), qtTrId("bulkCreated"));
    }

    // The pickers start an hour from now, carry no help text, and Clear forgets the time again.
    void schedulePicksDateAndTime()
    {
        const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
        ui->click("bulkSchedule");
        QObject* datePicker = ui->findObject("bulkDatePicker");
        QVERIFY(ScreenHarness::waitFor([&] { return datePicker->property("opened").toBool(); }));
        QVERIFY(!ui->find("datePickerHelp")->isVisible());
        ui->key(Qt::Key_Return);
        QObject* timePicker = ui->findObject("bulkTimePicker");
        QVERIFY(ScreenHarness::waitFor([&] { return timePicker->property("opened").toBool(); }));
        QVERIFY(!ui->find("timePickerHelp")->isVisible());
        ui->key(Qt::Key_Tab);
        // Up changes whichever field has the focus, so the minute field must have it before the
        // key is sent.
        QCOMPARE(ui->window()->activeFocusItem(), ui->find("timePickerMinute"));
        ui->key(Qt::Key_Up);
        ui->key(Qt::Key_Return);
        QVERIFY(ScreenHarness::waitFor([&] { return !timePicker->property("visible").toBool(); }));
        // The minute wraps without a carry: a start of 14:59 becomes 14:00, not 15:00.
        const QTime minuteUp(start.time().hour(), (start.time().minute() + 1) % 60); // the hour stays
        QCOMPARE(ui->find("bulkSchedule")->property("text").toString(),
                 QDateTime(start.date(), minuteUp).toString("dd.MM.yyyy HH:mm"));
        ui->click("bulkScheduleClear");
        QCOMPARE(ui->find("bulkSchedule")->property("text").toString(), qtTrId("scheduleModeNow"));
    }
};

// The class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(BulkSmsViewTest)
#include "tst_bulk_sms_view.moc"
