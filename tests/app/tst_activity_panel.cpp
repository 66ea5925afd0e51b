/*
 * Drives the activity button, its panel and the dialogs around it in the real QML interface,
 * against a scripted server and an in-memory store. Before each test init() builds the server and
 * the services; the test then loads either the shell alone or the whole program window through the
 * harness. Items are added straight to the activity center, and rows, badge and dialogs are read
 * back by object name. Many checks retry, because bindings and transitions need the event loop to
 * run. Texts are compared in English, so the stored language is set before the services start.
 */
#include "ActivityCenter.h"
#include "MemorySecureStore.h"
#include "Navigator.h"
#include "ScreenHarness.h"
#include "ScriptedServer.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <functional>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// A list answer without entries. The default QJsonValue is JSON null, so next_cursor is present
// but names no further page.
ScriptedAnswer emptyPage()
{
    return ScriptedAnswer::json(
        200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonObject{{"next_cursor", QJsonValue()}}}});
}

// An item as a follow or a job would drive it.
ActivityItem* makeItem(const QString& kind, const QString& id, const QString& title)
{
    // The kind and id also form the name of the row in the panel: campaign and 17 become
    // activityRow_campaign_17.
    auto* item = new ActivityItem(kind, id);
    item->setTitle(UiText::received(title));
    return item;
}

} // namespace

// The title bar's activity button and its panel, the log-out question and closing the window while
// work runs, in the shell and the whole program as a person uses them.
class ActivityPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server;
    // Built from top to bottom and taken down from bottom to top: the services use the server's
    // address, and the harness gets a raw pointer to the services.
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;

    ActivityCenter* center() const { return ActivityCenter::of(services.get()); }

    void makeServices()
    {
        server = std::make_unique<ScriptedServer>();
        QVERIFY(server->listen());
        // The answers are registered before the services exist, so even their first requests find
        // one.
        server->on("GET", "/v1/balance",
                   ScriptedAnswer::json(200, QJsonObject{{"balance", 5}, {"available", 5}}));
        server->on("GET", "/v1/panel/reports",
                   ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
        server->on("GET", "/v1/panel/bulk-sms", emptyPage());
        auto store = std::make_shared<MemorySecureStore>();
        // The language has to be in the store before the services are created, since they read it
        // when they start.
        store->values.insert("kalvento_locale", "en");
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(server->url()), [store] { return store; }});
        // The stored language arrives asynchronously. Loading the interface earlier could show
        // texts in the default language and break the comparisons.
        QVERIFY(waitUntil([&] { return services->localeState()->locale() == "en"; }));
    }

    void showShell(QSize size = QSize(1200, 800))
    {
        ui = std::make_unique<ScreenHarness>(
            services.get(), "qrc:/Kalvento/App/AppShell.qml",
            QVariantMap{{"user", QVariantMap{{"name", "Ayşe"}, {"role", "admin"}}}}, size);
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // The whole window with the shell in it, after the start (no stored session) has shown the login.
    void showProgramShell()
    {
        ui = ScreenHarness::program(services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        // The start chooses its first page by itself. Waiting for the login page keeps that step
        // from coming after the replacement below and undoing it.
        QTRY_COMPARE(services->navigator()->currentPage(), Navigator::loginPage());
        services->navigator()->replaceAll(Navigator::shellPage(),
                                          {{"user", QVariantMap{{"name", "Ayşe"}, {"role", "admin"}}}});
        QTRY_COMPARE(services->navigator()->currentPage(), Navigator::shellPage());
        QTRY_VERIFY(ui->findObject("appShell"));
    }

    QObject* panel() const { return ui->findObject("activityPanel"); }
    // A Popup reports opened only when its enter transition is over, and visible stays true until
    // its exit transition ends. During a transition panelOpen() and panelGone() can therefore both
    // be false, so tests wait for the one they need instead of negating the other.
    bool panelOpen() const { return panel() && panel()->property("opened").toBool(); }
    bool panelGone() const { return panel() && !panel()->property("visible").toBool(); }

    void openPanel()
    {
        ui->click("shellActivityButton");
        QVERIFY(QTest::qWaitFor([&] { return panelOpen(); }));
    }

    QQuickItem* row(const QString& name) const { return ui->find(name, nullptr); }

private slots:
    void init() { makeServices(); }

    void cleanup()
    {
        QTest::qWait(200); // nothing may still be on its way when the services go
        ui.reset();
        services.reset();
        server.reset();
    }

    // Running first with their bar (moving while the share cannot be told), finished ones without,
    // each with its state in its tone and the time it started or ended.
    void rowsShowTheItemsAsTheyStand()
    {
        showShell();
        ActivityItem* campaign = makeItem(ActivityItem::campaignKind, "17", "Summer sale");
        campaign->setProgress(0.4);
        campaign->setDetail(UiText::received("400 of 1000 sent"));
        campaign->setStateText(UiText::received("Sending"), "neutral");
        // No progress is set on this item, so its bar must show as indeterminate, and without a
        // detail text its detail line stays hidden.
        ActivityItem* payment = makeItem(ActivityItem::paymentKind, "ORD-7", "Payment: Gold");
        ActivityItem* saved = makeItem(ActivityItem::exportKind, "history", "Message history");
        saved->setFinished(UiText::received("Saved"), "success");
        ActivityItem* failed = makeItem(ActivityItem::uploadKind, "numbers", "numbers.csv");
        failed->setFinished(UiText::received("Upload failed"), "error");
        // The finished items are added first, so finding them below the running ones cannot come
        // from the order of adding.
        for (ActivityItem* item : {saved, failed, campaign, payment})
            center()->add(item);
        openPanel();

        QQuickItem* campaignRow = row("activityRow_campaign_17");
        QQuickItem* paymentRow = row("activityRow_payment_ORD-7");
        QQuickItem* savedRow = row("activityRow_export_history");
        QQuickItem* failedRow = row("activityRow_upload_numbers");
        QVERIFY(campaignRow && paymentRow && savedRow && failedRow);
        // Running ones above finished ones.
        QVERIFY(campaignRow->y() < savedRow->y() && paymentRow->y() < savedRow->y());
        QVERIFY(paymentRow->y() < failedRow->y());

        // Every row uses the same object names inside, so each lookup is limited to the row it is
        // about.
        QCOMPARE(ui->text("activityTitle", campaignRow), QString("Summer sale"));
        QCOMPARE(ui->text("activityDetail", campaignRow), QString("400 of 1000 sent"));
        QQuickItem* bar = ui->find("activityProgress", campaignRow);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->property("indeterminate").toBool());
        QCOMPARE(bar->property("value").toDouble(), 0.4);
        QVERIFY(ui->find("activityProgress", paymentRow)->property("indeterminate").toBool());
        QVERIFY(!ui->find("activityProgress", savedRow)->isVisible());
        QVERIFY(!ui->find("activityDetail", paymentRow)->isVisible());

        QCOMPARE(ui->text("activityTime", campaignRow), "Started: " + QTime::currentTime().toString("HH:mm"));
        QVERIFY(ui->text("activityTime", savedRow).startsWith("Ended: "));
        QCOMPARE(ui->text("activityState", failedRow), QString("Upload failed"));
        const QColor savedTone = ui->find("activityState", savedRow)->property("color").value<QColor>();
        const QColor failedTone = ui->find("activityState", failedRow)->property("color").value<QColor>();
        // The tones "success" and "error" given to setFinished must come out as these two colours
        // of the state text.
        QCOMPARE(savedTone, QColor("#1B6D24"));
        QCOMPARE(failedTone, QColor("#BA1A1A"));

        // A progress step reaches the row; the end hides the bar.
        campaign->setProgress(0.9);
        QTRY_COMPARE(bar->property("value").toDouble(), 0.9);
        campaign->setFinished(UiText::received("Completed"), "success");
        // QTRY_VERIFY evaluates its whole expression on each attempt, so the row is looked up
        // afresh. Finishing changes where an item belongs in the list, and the earlier row pointer
        // is not relied on.
        QTRY_VERIFY(!ui->find("activityProgress", row("activityRow_campaign_17"))->isVisible());
    }

    void emptyPanelSaysSo()
    {
        showShell();
        openPanel();
        QVERIFY(ui->find("activityPanelEmpty")->isVisible());
        // The item is added while the panel is open: the note has to give way without reopening
        // it.
        center()->add(makeItem(ActivityItem::exportKind, "audit", "Audit log"));
        QTRY_VERIFY(!ui->find("activityPanelEmpty")->isVisible());
    }

    // The badge and the button's name follow the number of running items.
    void badgeFollowsTheRunningCount()
    {
        showShell();
        QQuickItem* button = ui->find("shellActivityButton");
        QQuickItem* badge = ui->find("activityBadge");
        QVERIFY(!badge->isVisible());
        QCOMPARE(button->property("toolTip").toString(), QString("Activities"));
        // add() returns the item, which is kept to finish it later. The count then goes from 2 to
        // 1, and stopAll() takes it to 0, where the badge hides instead of showing a zero.
        ActivityItem* first = center()->add(makeItem(ActivityItem::campaignKind, "1", "One"));
        center()->add(makeItem(ActivityItem::paymentKind, "P-2", "Two"));
        QTRY_VERIFY(badge->isVisible());
        QCOMPARE(ui->text("activityBadgeText"), QString("2"));
        QCOMPARE(button->property("toolTip").toString(), QString("Activities: 2 running"));
        first->setFinished(UiText::received("Done"), "success");
        QTRY_COMPARE(ui->text("activityBadgeText"), QString("1"));
        center()->stopAll();
        QTRY_VERIFY(!badge->isVisible());
        QCOMPARE(button->property("toolTip").toString(), QString("Activities"));
    }

    // A cancel that cannot be taken back asks with the campaign's question; only its Yes cancels.
    void cancelAsksWhenItCannotBeTakenBack()
    {
        showShell();
        int campaignCancels = 0;
        int exportCancels = 0;
        ActivityItem* campaign = makeItem(ActivityItem::campaignKind, "5", "Autumn");
        // The second argument asks for a question before the handler runs. The export below leaves
        // it out and is cancelled directly.
        campaign->setCancelHandler([&] { ++campaignCancels; }, true);
        ActivityItem* running = makeItem(ActivityItem::exportKind, "reports", "Reports");
        running->setCancelHandler([&] { ++exportCancels; });
        center()->add(campaign);
        center()->add(running);
        openPanel();

        ui->click(ui->find("activityCancel", row("activityRow_campaign_5")));
        QObject* dialog = ui->findObject("activityCancelDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("Cancel this campaign?"));
        ui->click("confirmCancel");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Checked after the dialog has closed, so a handler run by the refusing button would
        // already have been counted.
        QCOMPARE(campaignCancels, 0);

        ui->click(ui->find("activityCancel", row("activityRow_campaign_5")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        ui->click("confirmAccept");
        QTRY_COMPARE(campaignCancels, 1);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Without the question it cancels at once.
        ui->click(ui->find("activityCancel", row("activityRow_export_reports")));
        QTRY_COMPARE(exportCancels, 1);
        // The dialog is still hidden after the handler ran, which shows that the export skipped
        // the question.
        QVERIFY(!dialog->property("visible").toBool());
        // A finished item offers no Cancel.
        running->setFinished(UiText::received("Stopped"), "neutral");
        QTRY_VERIFY(!ui->find("activityCancel", row("activityRow_export_reports"))->isVisible());
    }

    // Open closes the panel and shows the section the item asks for.
    void openShowsTheItemsSection()
    {
        showShell();
        ActivityCenter* activities = center();
        ActivityItem* payment = makeItem(ActivityItem::paymentKind, "ORD-9", "Payment: Silver");
        // The handler does what a real item would: it asks the center for a section and passes a
        // target along. The click then leads from the row through the center to the payments
        // screen, which picks up tab 1.
        payment->setOpenHandler(
            [activities] {
                activities->requestOpen("payments", {{"tab", 1}});
            },
            UiText::fromKey("activityOpenPayments"));
        center()->add(payment);
        openPanel();
        QQuickItem* open = ui->find("activityOpen", row("activityRow_payment_ORD-9"));
        // The button's caption comes from the text key given with the handler, not from a fixed
        // "Open".
        QCOMPARE(ui->text("activityOpen", row("activityRow_payment_ORD-9")), QString("Payment history"));
        ui->click(open);
        QTRY_VERIFY(panelGone());
        QTRY_COMPARE(ui->text("shellTitle"), QString("Payment"));
        // The payments screen took the target: it shows its history tab.
        QTRY_COMPARE(ui->root()->findChild<QObject*>("paymentsController")->property("currentTab").toInt(),
                     1);
        // Taking a target also removes it. An empty result shows that the screen has already
        // consumed it, so a later visit will not jump to the tab again.
        QVERIFY(center()->takeOpenTarget("payments").isEmpty());

        // From anywhere else (a notification's click), the same.
        center()->requestOpen("bulkSms");
        QTRY_COMPARE(ui->text("shellTitle"), QString("Bulk SMS"));
    }

    // Ctrl+J opens and closes the panel; Tab walks the rows' buttons; Esc closes it and the focus goes
    // back where it was.
    void keyboardOpensWalksAndCloses()
    {
        showShell();
        // Export 1 is added before export 2, yet the focus checks expect row 2 first: among
        // running items the newer one stands on top.
        for (const char* id : {"1", "2"}) {
            ActivityItem* item = makeItem(ActivityItem::exportKind, id, QString("Export %1").arg(id));
            // Empty handlers are enough here; the test only needs both buttons in each row to be
            // there for the focus to walk over.
            item->setCancelHandler([] {});
            item->setOpenHandler([] {});
            center()->add(item);
        }
        QQuickItem* reload = ui->find("shellReloadButton");
        // A known item gets the focus first, so that its return after Esc can be checked.
        reload->forceActiveFocus(Qt::TabFocusReason);
        ui->key(Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(panelOpen());
        QQuickItem* rowOne = row("activityRow_export_1");
        QQuickItem* rowTwo = row("activityRow_export_2");
        const auto focused = [&] { return ui->window()->activeFocusItem(); };
        // Waits, because the focus moves into the panel only as it opens. The Tab steps after it
        // are compared at once.
        QTRY_COMPARE(focused(), ui->find("activityCancel", rowTwo));
        ui->key(Qt::Key_Tab);
        QCOMPARE(focused(), ui->find("activityOpen", rowTwo));
        ui->key(Qt::Key_Tab);
        QCOMPARE(focused(), ui->find("activityCancel", rowOne));
        ui->key(Qt::Key_Tab);
        QCOMPARE(focused(), ui->find("activityOpen", rowOne));

        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(panelGone());
        QTRY_COMPARE(focused(), reload);

        ui->key(Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(panelOpen());
        ui->key(Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(panelGone());
    }

    void shortcutIsListed()
    {
        showShell();
        ui->key(Qt::Key_F1);
        QObject* dialog = ui->findObject("shortcutsDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Repeater rows have no object parent: walk the drawn items.
        QStringList texts;
        // Visits the item tree depth first, parents before children. It is a std::function because
        // the lambda has to call itself by name.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Items without a text property add an empty string, so the list has one entry for
            // each visible item, not for each text.
            if (item->isVisible())
                texts << item->property("text").toString();
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(ui->window()->contentItem());
        const qsizetype at = texts.indexOf("Ctrl+J");
        QVERIFY(at >= 0);
        // The description must be the very next visible item after the key. An added item between
        // the two in the row would shift it and fail this check. Past the end, value() gives an
        // empty string instead of failing.
        QCOMPARE(texts.value(at + 1), QString("Show or hide the activities"));
    }

    // The log-out question keeps its text and adds the count of running items only when there are any.
    void logoutTellsOfRunningItems()
    {
        showShell();
        QObject* dialog = ui->findObject("logoutDialog");
        const QString body = "Your session will end and you will return to the login screen.";
        ui->click("shellLogoutButton");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("body").toString(), body);
        ui->click("confirmCancel");
        QTRY_VERIFY(!dialog->property("visible").toBool());

        center()->add(makeItem(ActivityItem::campaignKind, "3", "Winter"));
        ui->click("shellLogoutButton");
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The count is appended as a paragraph of its own with the singular form; with the second
        // item below the sentence changes to "2 activities are".
        QCOMPARE(dialog->property("body").toString(), body + "\n\n1 activity is still running.");
        // Looks at the text that is drawn as well, so a body that is set but not shown would be
        // noticed.
        QVERIFY(ui->text("confirmBody").endsWith("1 activity is still running."));
        ui->click("confirmCancel");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        center()->add(makeItem(ActivityItem::campaignKind, "4", "Spring"));
        ui->click("shellLogoutButton");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("body").toString().endsWith("2 activities are still running."));
    }

    // Closing the window with running work asks; Cancel keeps the window, Quit stops the work and
    // closes it. With nothing running it closes at once.
    void closingTheWindowAsksWhileWorkRuns()
    {
        // Needs the whole program, because closing is handled by its window and not by the shell
        // alone.
        showProgramShell();
        QQuickWindow* window = ui->window();
        int stops = 0;
        for (const char* id : {"u1", "u2"}) {
            ActivityItem* upload = makeItem(ActivityItem::uploadKind, id, "numbers.csv");
            // Stopping has a handler separate from cancelling. Each upload counts into the same
            // variable, so quitting must bring it to exactly 2.
            upload->setStopHandler([&] { ++stops; });
            center()->add(upload);
        }

        QObject* dialog = ui->findObject("quitDialog");
        QVERIFY(dialog);
        window->close();
        QTRY_VERIFY(dialog->property("visible").toBool());
        // The close request has been held back: the question is showing while the window is still
        // there.
        QVERIFY(window->isVisible());
        QCOMPARE(dialog->property("title").toString(), QString("Quit Kalvento?"));
        QCOMPARE(dialog->property("body").toString(), QString("2 activities are still running."));
        ui->click("confirmCancel");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Gives a delayed close the chance to happen before the window is checked, as a plain
        // check right after the dialog would miss it.
        QTest::qWait(100);
        QVERIFY(window->isVisible());
        QCOMPARE(stops, 0);

        window->close();
        QTRY_VERIFY(dialog->property("visible").toBool());
        ui->click("confirmAccept");
        QTRY_VERIFY(!window->isVisible());
        // One call for each upload, none left out and none repeated. No item counts as running
        // afterwards.
        QCOMPARE(stops, 2);
        QCOMPARE(center()->runningCount(), 0);
    }

    void closingWithoutRunningWorkDoesNotAsk()
    {
        showProgramShell();
        ActivityItem* done = makeItem(ActivityItem::exportKind, "e1", "Reports");
        // The item stays in the center but is finished, so the list is not empty while the running
        // count is 0. Only the latter may decide whether to ask.
        done->setFinished(UiText::received("Saved"), "success");
        center()->add(done);
        ui->window()->close();
        QTRY_VERIFY(!ui->window()->isVisible());
        QVERIFY(!ui->findObject("quitDialog")->property("visible").toBool());
    }

    // The shell tells the center once that a session is shown, which looks for running campaigns.
    void shellStartsTheSessionOnce()
    {
        showShell();
        // Counts the requests for the campaign list. That request is the visible trace of a
        // session start, so its number tells whether the start was repeated.
        const auto looks = [&] {
            int count = 0;
            for (const ReceivedRequest& request : server->requests())
                count += request.path == QLatin1String("/v1/panel/bulk-sms") ? 1 : 0;
            return count;
        };
        QTRY_VERIFY(looks() > 0);
        // Lets requests still on their way arrive before the number is taken as the base, or a
        // late one would look like a second start.
        QTest::qWait(300);
        const int first = looks();
        // Functions written in QML take their arguments as QVariant, so the section name has to be
        // wrapped for invokeMethod to find the function.
        QMetaObject::invokeMethod(ui->root(), "openSection", Q_ARG(QVariant, QVariant("contacts")));
        // A changed user map, such as a new display name, is still the same session and must not
        // start it again.
        ui->root()->setProperty("user", QVariantMap{{"name", "Ayşe K."}, {"role", "admin"}});
        QTest::qWait(300);
        QCOMPARE(looks(), first);
    }

    // Fits a small window: the panel stays inside it and scrolls its rows.
    void fitsASmallWindowAndScrolls()
    {
        // Twelve rows in a window 600 high are more than the panel can show, and the long titles
        // are wider than a row.
        showShell(QSize(800, 600));
        for (int i = 0; i < 12; ++i)
            center()->add(makeItem(
                ActivityItem::campaignKind, QString::number(100 + i),
                QString("A campaign with a rather long name that does not fit in the panel's width %1")
                    .arg(i)));
        openPanel();
        auto* popupItem = qobject_cast<QQuickItem*>(panel()->property("contentItem").value<QObject*>());
        QVERIFY(popupItem);
        // The content item lies inside the popup's padding. Its parent is the popup's own frame,
        // so measuring that one covers the whole panel.
        QQuickItem* frame = popupItem->parentItem();
        // Mapped to scene coordinates, so the edges can be compared with the window size of 800 by
        // 600.
        const QRectF shown = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QVERIFY2(shown.left() >= 0 && shown.right() <= 800 && shown.bottom() <= 600,
                 qPrintable(QString("panel at %1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        // Content taller than its visible area is what makes the list scroll instead of growing
        // out of the window.
        QVERIFY(popupItem->property("contentHeight").toDouble() > popupItem->height());
        QQuickItem* title = ui->find("activityTitle", row("activityRow_campaign_100"));
        // The title must be cut to the row's width, as Text reports through truncated, and not run
        // past it.
        QVERIFY(title->property("truncated").toBool());
    }
};

// Unlike a test without a GUI, this one needs the application object that windows, focus and key
// events depend on.
QTEST_MAIN(ActivityPanelTest)
#include "tst_activity_panel.moc"
