/*
 * Works the SMS composer screen mostly through key, mouse and clipboard input, and checks what it
 * then shows, enables or posts to a scripted server. Before each test, init builds a fresh server
 * fixture and a fresh screen on its services, and waits for the opening balance, so a test starts
 * from a settled screen. Items are looked up by object name, and controller properties are set
 * directly where typing would be slow. Since bindings, dialogs and requests settle over several
 * event loop turns, the QTRY checks mark the points where a test has to wait. Tests that send
 * finish by waiting for the snack bar, so that cleanup does not cut off a request.
 */
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The composer as a person uses it: typing, pasting, the counter line and the button.
class SendSmsViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    std::unique_ptr<ScreenHarness> ui;

    // Passing within narrows the lookup to one subtree. It matters where a name is used more than
    // once: confirmAccept, for one, is clicked in both confirmation dialogs.
    QQuickItem* find(const QString& name, QQuickItem* within = nullptr) { return ui->find(name, within); }
    // Two lookups, because the body and the recipients fields both name their inner editor
    // textAreaInput. Properties such as text, readOnly and activeFocus are read from that editor.
    // The sender field is asked directly and does not go through here.
    QQuickItem* input(const char* field) { return find("textAreaInput", find(field)); }
    QString textOf(const QString& name) { return ui->text(name); }
    void click(QQuickItem* item) { ui->click(item); }
    void typeInto(const char* field, const QString& text) { ui->type(field, text); }

private slots:
    void init()
    {
        // In Etc zone names a plus sign means west of Greenwich. At 20:30 here it is already 01:30
        // of the next day in UTC, so a picker that mixed the two would land on the wrong date.
        useTimeZone("Etc/GMT+5"); // five hours behind UTC: a day shifted by a UTC conversion shows
        f = std::make_unique<PanelFixture>();
        // Registered before the screen exists, because opening the screen already asks for the
        // balance.
        f->server.on("GET", "/v1/balance", PanelFixture::balance(100));
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Messaging/SendSmsScreen.qml",
                                             QVariantMap{}, QSize(800, 1100));
        // A failed check in init makes Qt Test skip the test function, so a QML load error is
        // reported as such and not as a missing item later on.
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        // Waiting here keeps the first balance request from overlapping with the test. The figure
        // matters too: a send of 101 credits needs more than this, which is why largeSendAsksFirst
        // loads another balance.
        QTRY_COMPARE(textOf("sendSmsSubtitle"), QString("Available balance: 100 parts"));
    }

    void cleanup()
    {
        // The screen was built on the fixture's services, so it has to go while they still exist.
        ui.reset();
        f.reset();
    }

    // The zone is set again before each test, so clearing the variable once after the last one is
    // enough.
    void cleanupTestCase() { qunsetenv("TZ"); }

    void typingUpdatesCounterAndButton()
    {
        // An empty text counts as 0 parts, not 1, and with no recipients either there is nothing
        // to send or sum up.
        QCOMPARE(textOf("sendSmsCounter"), QString("0 chars · 0 parts · GSM7"));
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Send"));
        QVERIFY(!find("sendSmsSubmit")->isEnabled());
        QVERIFY(!find("sendSmsSummary")->isVisible());

        typeInto("sendSmsBody", "Hello");
        QCOMPARE(textOf("sendSmsCounter"), QString("5 chars · 1 parts · GSM7"));
        typeInto("sendSmsRecipients", "5551112233 5551112244");
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Send to 2 recipients"));
        QCOMPARE(textOf("sendSmsRecipientCount"), QString("2 recipients detected"));
        // Opacity is checked, not visible: the line keeps its place in the layout while it is
        // empty.
        QCOMPARE(find("sendSmsRecipientCount")->opacity(), 1.0);
        QVERIFY(find("sendSmsSubmit")->isEnabled());
        QVERIFY(find("sendSmsSummary")->isVisible());
        // Parts needed are parts per message times recipients: 1 × 2 = 2.
        QCOMPARE(textOf("sendSmsSummaryNeeded"), QString("2 parts"));

        // Typing adds to what is there, so the text is now "Helloş", six characters. One letter
        // outside the GSM 7-bit alphabet switches the whole message to UCS2, where a single part
        // holds 70 characters.
        typeInto("sendSmsBody", "ş");
        QCOMPARE(textOf("sendSmsCounter"), QString("6 chars · 1 parts · UCS2"));
        QCOMPARE(textOf("sendSmsCharLimit"), QString("Limit: 70"));
    }

    void lettersVanishFromTheRecipients()
    {
        // Of the six keys typed, a and b are dropped while the digits and the space stay, leaving
        // "555 ". The cursor has to end at 4, behind that space, or the paste that follows would
        // land inside the number.
        typeInto("sendSmsRecipients", "55a5 b");
        QCOMPARE(input("sendSmsRecipients")->property("text").toString(), QString("555 "));
        QCOMPARE(input("sendSmsRecipients")->property("cursorPosition").toInt(), 4);

        QGuiApplication::clipboard()->setText("tel: 5551112233 (home)\n5552");
        QTest::keySequence(ui->window(), QKeySequence::Paste);
        // Pasted text passes the same filter: "tel:", "(home)" and the brackets go, spaces and the
        // line break stay. The space already typed and the one after "tel:" make the double space,
        // which does not count as an empty recipient: 555, 5551112233 and 5552 give three.
        QCOMPARE(input("sendSmsRecipients")->property("text").toString(), QString("555  5551112233 \n5552"));
        QCOMPARE(textOf("sendSmsRecipientCount"), QString("3 recipients detected"));
    }

    void optOutButtonAppendsOnce()
    {
        QQuickItem* button = find("sendSmsLegalNotice");
        QCOMPARE(button->property("text").toString(), QString("Add opt-out notice"));
        click(button);
        // The notice brings its own blank line even when the body is empty. That it goes in once
        // rests on the button being disabled afterwards.
        QCOMPARE(input("sendSmsBody")->property("text").toString(),
                 QString("\n\nCikis: {{LEGAL_OPTOUT_LINK}}"));
        QCOMPARE(button->property("text").toString(), QString("Opt-out notice added"));
        QVERIFY(!button->isEnabled());
    }

    void schedulingPicksDateAndTime()
    {
        typeInto("sendSmsBody", "Hi");
        typeInto("sendSmsRecipients", "5551112233");
        click(find("scheduleModeLater"));
        QCOMPARE(textOf("scheduledAtText"), QString("No date selected"));
        // The label follows the mode at once, before a time is picked, but the button stays off
        // until there is one, although text and recipient are already valid.
        QCOMPARE(textOf("sendSmsSubmitLabel"), QString("Schedule for 1 recipient(s)"));
        QVERIFY(!find("sendSmsSubmit")->isEnabled());

        // The pickers open at five minutes from now; accepting both keeps that day and time.
        const QDateTime expected = QDateTime::currentDateTime().addSecs(300);
        click(find("schedulePick"));
        QObject* datePicker = ui->findObject("scheduleDatePicker");
        QTRY_VERIFY(datePicker->property("opened").toBool());
        click(find("pickerOk"));
        QObject* timePicker = ui->findObject("scheduleTimePicker");
        QTRY_VERIFY(timePicker->property("opened").toBool());
        // Both pickers name their button pickerOk. The date picker must be gone before the next
        // click, or the lookup could find the button of the dialog that is still closing.
        QTRY_VERIFY(!datePicker->property("visible").toBool());
        click(find("pickerOk"));

        // Waits for any change first, so that a wrong time fails the comparison below at once and
        // shows both values.
        QTRY_VERIFY(textOf("scheduledAtText") != QString("No date selected"));
        QCOMPARE(textOf("scheduledAtText"), expected.toString("dd.MM.yyyy HH:mm"));
        QCOMPARE(textOf("schedulePick"), QString("Change"));
        QVERIFY(find("sendSmsSubmit")->isEnabled());
    }

    // The same by keyboard: a day chosen in the date picker, then the time typed; the keys reach the
    // time picker although it opens while the date picker is still closing.
    void schedulingByKeyboard()
    {
        typeInto("sendSmsBody", "Hi");
        typeInto("sendSmsRecipients", "5551112233");
        click(find("scheduleModeLater"));
        // Back past today stops at today (in this zone behind UTC too), then a day on.
        const QDate day = QDate::currentDate().addDays(1);
        QQuickItem* pick = find("schedulePick");
        // The focus reason matters: Qt Quick Controls set visualFocus for focus gained by Tab, and
        // the end of the test expects that mark to be back.
        pick->forceActiveFocus(Qt::TabFocusReason);
        ui->key(Qt::Key_Space);
        QObject* datePicker = ui->findObject("scheduleDatePicker");
        QTRY_VERIFY(datePicker->property("opened").toBool());
        // Being open is not enough. Keys go to whatever item has the focus, so arrows sent before
        // the grid has it would be lost.
        QTRY_VERIFY(find("datePickerGrid")->hasActiveFocus());
        // The picker opens on today. If the steps back were not stopped there, three to the left
        // and one to the right would end two days ago and not tomorrow.
        for (int i = 0; i < 3; ++i)
            ui->key(Qt::Key_Left);
        ui->key(Qt::Key_Right);
        ui->key(Qt::Key_Return);
        QObject* timePicker = ui->findObject("scheduleTimePicker");
        QTRY_VERIFY(timePicker->property("opened").toBool());
        QTRY_VERIFY(!datePicker->property("visible").toBool());
        // Checked without waiting: once the date picker is gone, the hour field must already hold
        // the focus.
        QVERIFY(find("timePickerHour")->hasActiveFocus());
        // Four digits with no Tab between them: 09 fills the hour, and 30 has to reach the minutes
        // by itself.
        for (const Qt::Key key : {Qt::Key_0, Qt::Key_9, Qt::Key_3, Qt::Key_0})
            ui->key(key);
        ui->key(Qt::Key_Return);

        QTRY_COMPARE(textOf("scheduledAtText"), QDateTime(day, QTime(9, 30)).toString("dd.MM.yyyy HH:mm"));
        QTRY_VERIFY(pick->hasActiveFocus()); // back where the pickers were opened, with its mark
        QVERIFY(pick->property("visualFocus").toBool());
    }

    void fieldsAreReadOnlyWhileSending()
    {
        ScriptedAnswer slow =
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"recipients_count", 1}}}});
        // Holds the answer back long enough for the read-only state to be seen. With an immediate
        // answer the success could clear the form before the checks below run.
        slow.delay = std::chrono::milliseconds(600);
        f->server.on("POST", "/v1/sms/send", slow);
        typeInto("sendSmsBody", "Hi");
        typeInto("sendSmsRecipients", "5551112233");
        typeInto("sendSmsSender", "ACME");
        click(find("sendSmsSubmit"));
        QTRY_VERIFY(input("sendSmsBody")->property("readOnly").toBool());
        QVERIFY(input("sendSmsRecipients")->property("readOnly").toBool());
        QVERIFY(find("sendSmsSender")->property("readOnly").toBool());
        QVERIFY(!find("scheduleModeLater")->isEnabled());

        typeInto("sendSmsBody", " more"); // nothing typed now can be lost to the success clear
        QCOMPARE(input("sendSmsBody")->property("text").toString(), QString("Hi"));
        // Success empties the body and unlocks the fields, but the sender name stays for the next
        // message.
        QTRY_COMPARE(input("sendSmsBody")->property("text").toString(), QString());
        QVERIFY(!input("sendSmsBody")->property("readOnly").toBool());
        QCOMPARE(find("sendSmsSender")->property("text").toString(), QString("ACME"));
        // The balance reload after the send has ended when the success shows.
        QTRY_VERIFY(f->snackBars()->visible());
    }

    // Tab moves on from the multi-line fields instead of typing a tab (which would make the text UCS-2).
    void tabLeavesTheMultiLineFields()
    {
        typeInto("sendSmsBody", "Hi");
        QVERIFY(input("sendSmsBody")->hasActiveFocus());
        ui->key(Qt::Key_Tab);
        QCOMPARE(input("sendSmsBody")->property("text").toString(), QString("Hi"));
        QVERIFY(!input("sendSmsBody")->hasActiveFocus());
        QCOMPARE(textOf("sendSmsCounter"), QString("2 chars · 1 parts · GSM7"));

        typeInto("sendSmsRecipients", "5551112233");
        ui->key(Qt::Key_Tab);
        QVERIFY(!input("sendSmsRecipients")->hasActiveFocus());
        QCOMPARE(input("sendSmsRecipients")->property("text").toString(), QString("5551112233"));
        // Shift+Tab has to find the way back as well, so the field is left by Tab without dropping
        // out of the focus chain.
        ui->key(Qt::Key_Backtab);
        QVERIFY(input("sendSmsRecipients")->hasActiveFocus());
    }

    // The contact picker from the keyboard: the arrows walk the rows that can be ticked (a masked number
    // is passed over), Space ticks and unticks, Tab reaches the rows, and a tick follows select-all.
    void contactPickerFromTheKeyboard()
    {
        const auto contact = [](int id, const QString& name, const QString& number) {
            return QJsonObject{{"id", id}, {"name", name}, {"msisdn", number}};
        };
        // The second number has asterisks in it although meta grants full numbers, and its row is
        // still passed over. The keyboard steps and select-all below both depend on this middle
        // row.
        f->server.on(
            "GET", "/v1/panel/contacts",
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{contact(1, "Ali", "905321110001"),
                                                                      contact(2, "Gizli", "90532***0002"),
                                                                      contact(3, "Veli", "905321110003")}},
                                                  {"meta", QJsonObject{{"can_see_full_msisdn", true}}}}));
        click(find("sendSmsPickFromContacts"));
        QTRY_COMPARE(ui->findAll("pickerRow").size(), 3);
        QTRY_VERIFY(ui->findAll("pickerRow").at(0)->isVisible());
        // Finds a row by its index property, so nothing depends on the order in which findAll
        // returns the delegates. The cast gives both return statements one type, which the lambda
        // needs; a missing row comes back as null.
        const auto rowAt = [&](int i) {
            for (QQuickItem* row : ui->findAll("pickerRow"))
                if (row->property("index").toInt() == i)
                    return row;
            return static_cast<QQuickItem*>(nullptr);
        };
        const auto focused = [&] { return ui->window()->activeFocusItem(); };
        const auto count = [&] { return textOf("pickerSelectedCount"); };
        const auto inSearch = [&] { return focused() == find("pickerSearch"); };
        // The picker opens with the focus in the search field, and the arrow keys start from
        // there.
        QTRY_VERIFY(inSearch());

        ui->key(Qt::Key_Down);
        QCOMPARE(focused(), rowAt(0));
        QVERIFY(rowAt(0)->property("visualFocus").toBool());
        ui->key(Qt::Key_Space);
        QTRY_COMPARE(count(), QString("1 selected"));
        QVERIFY(rowAt(0)->property("checked").toBool());
        // Down goes from row 0 straight to row 2, past the masked row 1.
        ui->key(Qt::Key_Down);
        QCOMPARE(focused(), rowAt(2));
        ui->key(Qt::Key_Space);
        QTRY_COMPARE(count(), QString("2 selected"));
        ui->key(Qt::Key_Up);
        QCOMPARE(focused(), rowAt(0));
        ui->key(Qt::Key_Space);
        QTRY_COMPARE(count(), QString("1 selected"));
        QVERIFY(!rowAt(0)->property("checked").toBool());
        // Up from the first row leaves the list and returns to the search field.
        ui->key(Qt::Key_Up);
        QVERIFY(inSearch());

        bool reached = false;
        // Tab may stop at other controls on the way, so the exact number of presses is left open.
        // The limit of six makes a broken focus chain fail instead of looping forever.
        for (int i = 0; i < 6 && !reached; ++i) {
            ui->key(Qt::Key_Tab);
            reached = focused() == rowAt(0);
        }
        QVERIFY2(reached, "Tab never reached the first row");

        // Just row 2 is ticked at this point. Select-all gives 2 and not 3, as the masked row is
        // left out, and row 0 must show its tick again although it was ticked and unticked by key
        // before.
        click(find("pickerToggleAll"));
        QTRY_COMPARE(count(), QString("2 selected"));
        QVERIFY(rowAt(0)->property("checked").toBool());
        QVERIFY(rowAt(2)->property("checked").toBool());
        click(find("pickerAdd"));
        // Numbers are added one per line in list order, without the names.
        QTRY_COMPARE(input("sendSmsRecipients")->property("text").toString(),
                     QString("905321110001\n905321110003"));
    }

    // More than 100 credits ask first, with recipients, parts and credits; Ctrl+Enter takes the same way.
    void largeSendAsksFirst()
    {
        f->server.on(
            "POST", "/v1/sms/send",
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"recipients_count", 101}}}}));
        // Replaces the answer from init, but the screen still holds the old 100 until
        // reloadBalance fetches this one.
        f->server.on("GET", "/v1/balance", PanelFixture::balance(100000));
        typeInto("sendSmsBody", "Hi");
        QObject* controller = ui->findObject("sendSmsController");
        QVERIFY(controller);
        QVERIFY(QMetaObject::invokeMethod(controller, "reloadBalance"));
        // Set on the controller to spare over a thousand key presses. Repeated numbers are not
        // merged: the same one 101 times counts as 101 recipients, and with one part each that is
        // 101 credits, the first amount above 100.
        controller->setProperty("recipientsText", QString("5551112233 ").repeated(101));
        // The balance arrives asynchronously, and the shortcut is of use once the controller
        // accepts a submit.
        QTRY_VERIFY(controller->property("canSubmit").toBool());
        input("sendSmsBody")->forceActiveFocus();
        ui->key(Qt::Key_Return, Qt::ControlModifier);
        QObject* dialog = ui->findObject("sendSmsConfirmLarge");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(ui->text("confirmBody"),
                 QString("Recipients: 101\nParts per message: 1\nCredits used: 101"));
        // Nothing may have been posted while the question is still open.
        QVERIFY(f->requestsTo("/v1/sms/send").isEmpty());
        ui->click("confirmAccept");
        QTRY_COMPARE(f->requestsTo("/v1/sms/send").size(), 1);
        // The balance reload after the send has ended when the success shows.
        QTRY_VERIFY(f->snackBars()->visible());
    }

    // A text that still holds {{variables}} asks before it goes to people, now or later. Going back keeps
    // the text and puts the keyboard in it; the opt-out link is filled by the service and never asked about.
    void unfilledPlaceholdersAskFirst()
    {
        f->server.on("POST", "/v1/sms/send",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"recipients_count", 1}}}}));
        // Holds ad twice and Soyad with spaces and a capital. The question lists each name once,
        // trimmed and in lower case, while the text itself has to stay exactly as written.
        const QString body =
            QStringLiteral("Sayin {{ad}} {{ Soyad }}, {{ad}}\n\nCikis: {{LEGAL_OPTOUT_LINK}}");
        QObject* controller = ui->findObject("sendSmsController");
        controller->setProperty("body", body);
        typeInto("sendSmsRecipients", "5551112233");
        QObject* dialog = ui->findObject("unfilledPlaceholdersDialog");
        QVERIFY(dialog);
        // The footer belongs to this dialog alone, so its buttons are looked up inside it.
        auto* footer = qvariant_cast<QQuickItem*>(dialog->property("footer"));

        click(find("sendSmsSubmit"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(
            qvariant_cast<QQuickItem*>(dialog->property("contentItem"))->property("text").toString(),
            QString("The text still holds {{ad}}, {{soyad}}. Nothing fills them in: recipients would read "
                    "them exactly as written."));
        QCOMPARE(find("confirmCancel", footer)->property("text").toString(), QString("Edit the text"));
        click(find("confirmCancel", footer));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(input("sendSmsBody")->property("text").toString(), body);
        QVERIFY(input("sendSmsBody")->hasActiveFocus());

        // The same text is asked about again on the scheduled path: going back earlier does not
        // count as consent.
        controller->setProperty("sendLater", true);
        const QDate tomorrow = QDate::currentDate().addDays(1);
        QVERIFY(QMetaObject::invokeMethod(controller, "chooseScheduledAt", Q_ARG(QDate, tomorrow),
                                          Q_ARG(int, 10), Q_ARG(int, 30)));
        // Ctrl+Enter works here without setting a focus first, because going back put it in the
        // body.
        ui->key(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(f->requestsTo("/v1/sms/send").isEmpty());
        click(find("confirmAccept", footer));
        QTRY_COMPARE(f->requestsTo("/v1/sms/send").size(), 1);
        const QJsonObject sent = f->requestsTo("/v1/sms/send").first().json().toObject();
        QCOMPARE(sent.value("body").toString(), body);
        QVERIFY(sent.contains("scheduled_at"));
        // The balance reload after the send has ended when the success shows.
        QTRY_VERIFY(f->snackBars()->visible());
    }

    // Invalid-looking numbers are flagged while typing; it is a warning only.
    void oddNumbersAreFlagged()
    {
        // Both lines are transparent rather than absent, so their space is reserved from the
        // start.
        QCOMPARE(find("sendSmsInvalidRecipients")->opacity(), 0.0);
        QCOMPARE(find("sendSmsRecipientCount")->opacity(), 0.0);
        const qreal senderTop = find("sendSmsSender")->mapToScene({0, 0}).y();
        typeInto("sendSmsRecipients", "0532 123 45 67");
        QTRY_COMPARE(find("sendSmsInvalidRecipients")->opacity(), 1.0);
        // The lines that appeared did not move the field below.
        QCOMPARE(find("sendSmsSender")->mapToScene({0, 0}).y(), senderTop);
        // Spaces separate recipients, so one number written in groups becomes four: 0532, 123, 45
        // and 67. All four are counted as odd, but the line names the first three.
        QVERIFY(textOf("sendSmsInvalidRecipients").endsWith("4 — 0532, 123, 45"));
        QCOMPARE(textOf("sendSmsRecipientCount"), QString("4 recipients detected"));
    }
};

// The tests open a window and use the clipboard, so they need a GUI application.
QTEST_MAIN(SendSmsViewTest)
#include "tst_send_sms_view.moc"
