/*
 * Loads one QML scene into a real window, drives it with simulated clicks and key presses, and
 * checks the texts, colours, sizes and result properties that come out. The engine and the window
 * are set up once and shared by the test functions, so typed text, picked values and counters on
 * the window outlive the function that caused them. Lookups go through item() for visual items and
 * through findChild() on the window for dialogs and pickers. Input is sent to the window, not to
 * an item, so a control needs focus before keys are typed. The expected texts are English, which
 * depends on the translator installed at the start.
 */
#include "../services/UpdateFixture.h"
#include "AppLocalizations.h"
#include "ExternalLink.h"
#include "TestSupport.h"
#include "UpdatePrompt.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "QmlModules.h"

using namespace kalvento;
using namespace kalvento::test;

// What a person sees of the shared components, found by objectName in a small scene.
class UiViewsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so the test
    // functions can use _window without a null check. The translator and import path come before
    // load() because the scene resolves its texts and imports while it is being created.
    void initTestCase()
    {
        QCoreApplication::installTranslator(AppLocalizations::lookup("en").translator());
        QFontDatabase::addApplicationFont(":/fonts/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
        _engine.addImportPath("qrc:/");
        _engine.load(QUrl("qrc:/ViewScene.qml"));
        // load() returns nothing; a scene that could not be created shows up here as an empty list
        // of root objects.
        QVERIFY(!_engine.rootObjects().isEmpty());
        _window = qobject_cast<QQuickWindow*>(_engine.rootObjects().first());
        QVERIFY(_window);
        QVERIFY(QTest::qWaitForWindowExposed(_window));
    }

    void bannerShowsTheNotice()
    {
        auto* text = item("sessionNoticeText", item("banner"));
        QCOMPARE(text->property("text").toString(),
                 QString("Your session has expired. For your security, please sign in again."));
        QVERIFY(text->isVisible());
    }

    // Qt Test calls this first and then runs statCardsUseTheirAccent() once per row; the column
    // names must match the QFETCH names there.
    void statCardsUseTheirAccent_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<bool>("hintShown");
        // The orange readable as text on a light surface (tone 40), not the fill colour.
        QTest::newRow("no colour: orange for text") << "plainCard" << QColor("#924C00") << true;
        QTest::newRow("own colour") << "tealCard" << QColor("#00BFB3") << false;
    }

    void statCardsUseTheirAccent()
    {
        QFETCH(QString, card);
        QFETCH(QColor, accent);
        QFETCH(bool, hintShown);
        // Both cards contain items with the same object names, so the lookups below start at the
        // card and not at the window.
        QQuickItem* root = item(card);
        QCOMPARE(item("statCardValue", root)->property("color").value<QColor>(), accent);
        QCOMPARE(item("statCardIcon", root)->property("color").value<QColor>(), accent);
        QCOMPARE(item("statCardHint", root)->isVisible(), hintShown);
        QVERIFY(!item("statCardValue", root)->property("text").toString().isEmpty());
    }

    void chartDrawsBarsOrTheEmptyText()
    {
        QQuickItem* chart = item("chart");
        // The expected sizes hang together: in a chart 180 high, column 0 has a bar of 130 and
        // shows its count, while column 1 keeps a sliver of 2 and hides its count. Three columns
        // share the full width without gaps.
        QCOMPARE(chart->height(), 180.0);
        QVERIFY(!item("chartEmptyText", chart)->isVisible());
        QCOMPARE(item("chartBar", item("chartColumn0", chart))->height(), 130.0);
        QCOMPARE(item("chartBar", item("chartColumn1", chart))->height(), 2.0);
        QVERIFY(item("chartCount", item("chartColumn0", chart))->isVisible());
        QVERIFY(!item("chartCount", item("chartColumn1", chart))->isVisible());
        QCOMPARE(item("chartLabel", item("chartColumn2", chart))->property("text").toString(), QString());
        QCOMPARE(item("chartColumn0", chart)->width(), chart->width() / 3);

        QQuickItem* empty = item("emptyChart");
        QVERIFY(item("chartEmptyText", empty)->isVisible());
        QCOMPARE(item("chartEmptyText", empty)->property("text").toString(), QString("No data"));
    }

    void outlinedFieldShowsHelperErrorAndCounter()
    {
        QQuickItem* field = item("senderField");
        QQuickItem* supporting = item("fieldSupportingText", field);
        QCOMPARE(supporting->property("text").toString(), QString("Up to 11 characters"));
        QCOMPARE(item("fieldCounter", field)->property("text").toString(), QString("0 / 11"));

        // Key events sent to the window go to the item with active focus, so the field must have
        // it before type().
        field->forceActiveFocus();
        // These are 14 characters; the field keeps the first 11 and drops "S-X", and the counter
        // stops at 11 / 11.
        type("KALVENTO-SMS-X");
        QCOMPARE(field->property("text").toString(), QString("KALVENTO-SM"));
        QCOMPARE(item("fieldCounter", field)->property("text").toString(), QString("11 / 11"));

        // The error takes the place of the helper text in the same item, which is why the pointer
        // fetched earlier is read again.
        field->setProperty("errorText", "Please check the form fields.");
        QCOMPARE(supporting->property("text").toString(), QString("Please check the form fields."));
        QCOMPARE(supporting->property("color").value<QColor>(), QColor("#BA1A1A"));
        // The scene is shared, so the field is left without an error.
        field->setProperty("errorText", QString());
    }

    void confirmDialogConfirmsOnlyWithItsButton()
    {
        // A popup is a QObject but not a QQuickItem, so item() cannot find it; findChild() follows
        // object parentage instead. The buttons inside it are items and are found with item() as
        // usual.
        QObject* dialog = _window->findChild<QObject*>("confirmDialog");
        QMetaObject::invokeMethod(_window, "openConfirm");
        // "opened" turns true only after the enter transition, so the button has stopped moving
        // when click() works out its centre. In the same way "visible" stays true until the exit
        // transition ends.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(item("confirmCancel")->property("text").toString(), qtTrId("commonCancel"));
        click(item("confirmCancel"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The counter runs on across openings: 0 after cancelling, then 1 after accepting, so
        // cancelling added nothing.
        QCOMPARE(_window->property("confirmations").toInt(), 0);

        QMetaObject::invokeMethod(_window, "openConfirm");
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(item("confirmAccept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(_window->property("confirmations").toInt(), 1);
    }

    void timePickerTakesTypedAndDialedValues()
    {
        QObject* picker = _window->findChild<QObject*>("timePicker");
        QMetaObject::invokeMethod(_window, "openTimePicker");
        QTRY_VERIFY(picker->property("opened").toBool());

        // Typing into the hour box, then choosing the minute on the dial: three o'clock is 15.
        click(item("timePickerHour"));
        type("17");
        QTRY_COMPARE(picker->property("hour").toInt(), 17);
        picker->setProperty("choosingMinute", true);
        QQuickItem* dial = item("timePickerDial");
        // A point 20 pixels in from the right edge at half height lies at three o'clock, a quarter
        // of the way round: 60 / 4 = 15 minutes.
        const QPointF east = dial->mapToScene(QPointF(dial->width() - 20, dial->height() / 2));
        QTest::mouseClick(_window, Qt::LeftButton, {}, east.toPoint());
        QCOMPARE(picker->property("minute").toInt(), 15);

        // The date picker has a button named pickerOk too, so the search starts in this picker's
        // own footer. If the cast gave null, item() would search the whole window instead.
        click(item("pickerOk", qobject_cast<QQuickItem*>(picker->property("footer").value<QObject*>())));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedTime").toList(), (QVariantList{17, 15}));
    }

    void datePickerPicksWithinItsRange()
    {
        QMetaObject::invokeMethod(_window, "openDatePicker");
        QObject* picker = _window->findChild<QObject*>("datePicker");
        QTRY_VERIFY(picker->property("opened").toBool());

        QCOMPARE(item("datePickerHelp")->property("text").toString(), QString("Delivery Date"));
        const QString monday = qtTrId("weekdayMon");
        QVERIFY(!monday.isEmpty());
        // The allowed range starts on 5 February, so the 4th is shown but disabled.
        QVERIFY(!item("day4")->isEnabled());
        QVERIFY(item("day5")->isEnabled());
        // 1 February 2024 is a Thursday: three cells after Monday the 5th's column.
        const qreal cellWidth = item("day2")->x() - item("day1")->x();
        // Without this check, cells all stacked at the same x would pass the next comparison as 0
        // == 0.
        QVERIFY(cellWidth > 0);
        QCOMPARE(item("day1")->x() - item("day5")->x(), 3 * cellWidth);

        click(item("day12"));
        QTRY_VERIFY(item("datePickerSelected")->property("text").toString().contains("12"));
        // February holds the first allowed day and March the last, the 20th, so each arrow is
        // disabled at its end of the range. The day names are reused for each month shown, hence
        // the fresh lookups.
        QVERIFY(!item("datePickerPrevious")->isEnabled());
        click(item("datePickerNext"));
        QTRY_VERIFY(!item("datePickerNext")->isEnabled());
        QVERIFY(!item("day21")->isEnabled());
        QVERIFY(item("day20")->isEnabled());
        click(item("datePickerPrevious"));
        QTRY_VERIFY(item("datePickerPrevious")->isEnabled() == false);

        // Paging to March and back does not touch the selection: the 12th chosen earlier is what
        // gets confirmed.
        click(item("pickerOk", qobject_cast<QQuickItem*>(picker->property("footer").value<QObject*>())));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedDate").toDateTime().date(), QDate(2024, 2, 12));
    }

    // The keyboard path through the date picker: the caption follows every move of the grid.
    void datePickerFollowsTheKeys()
    {
        QObject* picker = _window->findChild<QObject*>("datePicker");
        // Kept so that the Escape step further down can show that cancelling leaves the last
        // picked date alone.
        const QDateTime before = _window->property("pickedDate").toDateTime();
        QMetaObject::invokeMethod(_window, "openDatePicker");
        QTRY_VERIFY(picker->property("opened").toBool());
        QQuickItem* grid = item("datePickerGrid");
        QTRY_VERIFY(grid->hasActiveFocus());
        // Both helpers look the item up at each call, so they return the text as it is after the
        // latest key.
        const auto caption = [this] { return item("datePickerMonth")->property("text").toString(); };
        const auto chosen = [this] { return item("datePickerSelected")->property("text").toString(); };
        QCOMPARE(caption(), QString("February 2024"));

        // The picker opens on 10 February, so one step right gives the 11th. Page Down then keeps
        // the day and changes the month.
        QTest::keyClick(_window, Qt::Key_Right);
        QCOMPARE(chosen(), QString("Sun, 11 Feb 2024"));
        QTest::keyClick(_window, Qt::Key_PageDown);
        QCOMPARE(caption(), QString("March 2024"));
        QCOMPARE(chosen(), QString("Mon, 11 Mar 2024"));
        QVERIFY(!item("day21")->isEnabled()); // the grid shows March too
        // Down moves a week: 11 to 18 March, then 25 March, which is held at the 20th.
        QTest::keyClick(_window, Qt::Key_Down);
        QTest::keyClick(_window, Qt::Key_Down); // the 25th is past the last allowed day
        QCOMPARE(chosen(), QString("Wed, 20 Mar 2024"));
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name),
                 QString("Wednesday, March 20, 2024"));
        // Three weeks back from 20 March: the 13th, the 6th, then 28 February, as 2024 is a leap
        // year.
        QTest::keyClick(_window, Qt::Key_Up);
        QTest::keyClick(_window, Qt::Key_Up);
        QTest::keyClick(_window, Qt::Key_Up); // back over the month's start
        QCOMPARE(caption(), QString("February 2024"));
        QCOMPARE(chosen(), QString("Wed, 28 Feb 2024"));
        click(item("datePickerNext"));
        QCOMPARE(caption(), QString("March 2024"));
        QTest::keyClick(_window, Qt::Key_PageUp);
        QTest::keyClick(_window, Qt::Key_Left);
        QCOMPARE(caption(), QString("February 2024"));

        QTest::keyClick(_window, Qt::Key_Escape);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedDate").toDateTime(), before);

        QMetaObject::invokeMethod(_window, "openDatePicker");
        QTRY_VERIFY(picker->property("opened").toBool());
        QTRY_VERIFY(item("datePickerGrid")->hasActiveFocus());
        // Reopening starts from 10 February again, not from where the cancelled round ended: Page
        // Down gives 10 March, Left gives the 9th, and Return confirms it.
        QTest::keyClick(_window, Qt::Key_PageDown);
        QTest::keyClick(_window, Qt::Key_Left);
        QTest::keyClick(_window, Qt::Key_Return);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedDate").toDateTime().date(), QDate(2024, 3, 9));
    }

    // The keyboard path through the time picker: digits, Tab, arrows, Enter and Escape.
    void timePickerFollowsTheKeys()
    {
        QObject* picker = _window->findChild<QObject*>("timePicker");
        QMetaObject::invokeMethod(_window, "openTimePicker"); // at 09:30
        QTRY_VERIFY(picker->property("opened").toBool());
        QQuickItem* hourBox = item("timePickerHour");
        QQuickItem* minuteBox = item("timePickerMinute");
        QTRY_VERIFY(hourBox->hasActiveFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(hourBox)->text(QAccessible::Name), QString("Hour"));
        QCOMPARE(QAccessible::queryAccessibleInterface(minuteBox)->text(QAccessible::Name),
                 QString("Minute"));
        QAccessibleValueInterface* minuteValue =
            QAccessible::queryAccessibleInterface(minuteBox)->valueInterface();
        QCOMPARE(QAccessible::queryAccessibleInterface(minuteBox)->role(), QAccessible::SpinBox);
        QVERIFY(minuteValue);
        QCOMPARE(minuteValue->currentValue().toInt(), 30);
        QCOMPARE(minuteValue->maximumValue().toInt(), 59);
        // Writing through the accessibility interface must reach the picker itself; the value is
        // then put back to 30 for the steps below.
        minuteValue->setCurrentValue(31);
        QCOMPARE(picker->property("minute").toInt(), 31);
        minuteValue->setCurrentValue(30);
        // Reads the text drawn in the box rather than the picker's hour or minute, because a
        // half-typed number such as "1" is visible only there.
        const auto shown = [this](const char* box) {
            return item(box)->property("contentItem").value<QQuickItem*>()->property("text").toString();
        };

        type("1");
        QCOMPARE(shown("timePickerHour"), QString("1"));
        // The 7 completes 17 and moves the focus to the minute box by itself, so 0 and 5 land
        // there as "05".
        type("705");
        QCOMPARE(_window->activeFocusItem(), minuteBox);
        QCOMPARE(shown("timePickerHour"), QString("17"));
        QCOMPARE(shown("timePickerMinute"), QString("05"));
        QTest::keyClick(_window, Qt::Key_Up);
        QCOMPARE(shown("timePickerMinute"), QString("06"));
        QTest::keyClick(_window, Qt::Key_Backtab);
        QCOMPARE(_window->activeFocusItem(), hourBox);
        for (int i = 0; i < 18; ++i)
            QTest::keyClick(_window, Qt::Key_Down); // 17 - 18 goes round to 23
        QCOMPARE(shown("timePickerHour"), QString("23"));
        QTest::keyClick(_window, Qt::Key_Return);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedTime").toList(), (QVariantList{23, 6}));

        QMetaObject::invokeMethod(_window, "openTimePicker");
        QTRY_VERIFY(picker->property("opened").toBool());
        QTRY_VERIFY(hourBox->hasActiveFocus());
        // The minute is back at 30 although 06 was confirmed last: each opening starts from the
        // scene's own time. Escape below must therefore leave the earlier result, 23 and 6, in
        // place.
        QCOMPARE(shown("timePickerMinute"), QString("30"));
        QTest::keyClick(_window, Qt::Key_Tab);
        QCOMPARE(_window->activeFocusItem(), minuteBox);
        QVERIFY(picker->property("choosingMinute").toBool());
        QTest::keyClick(_window, Qt::Key_Down);
        QCOMPARE(picker->property("minute").toInt(), 29);
        QTest::keyClick(_window, Qt::Key_Escape);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(_window->property("pickedTime").toList(), (QVariantList{23, 6}));
    }

    // Pickers chained from a button inside a dialog: the keys reach the second picker, and the
    // keyboard comes back to the button with its mark.
    void chainedPickersGiveTheKeyboardBack()
    {
        QObject* host = _window->findChild<QObject*>("hostDialog");
        QObject* time = _window->findChild<QObject*>("chainedTime");
        QMetaObject::invokeMethod(_window, "openHostDialog");
        QTRY_VERIFY(host->property("opened").toBool());
        QQuickItem* pick = item("hostPick");
        // The focus reason matters: a control reports visualFocus only when focus came by a
        // keyboard reason such as Tab. The check after the pickers close needs that mark to be
        // restored along with the focus.
        pick->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(_window, Qt::Key_Space);
        QTRY_VERIFY(_window->findChild<QObject*>("chainedDate")->property("opened").toBool());
        // Return accepts the date, and that in turn opens the time picker. Typing must wait until
        // it is open, or the digits would go elsewhere.
        QTest::keyClick(_window, Qt::Key_Return);
        QTRY_VERIFY(time->property("opened").toBool());
        type("1145");
        QTest::keyClick(_window, Qt::Key_Return);
        QTRY_VERIFY(!time->property("visible").toBool());
        QCOMPARE(_window->property("pickedTime").toList(), (QVariantList{11, 45}));
        QTRY_VERIFY(pick->hasActiveFocus());
        QVERIFY(pick->property("visualFocus").toBool());
        // With both pickers closed, Escape reaches the host dialog and closes it.
        QTest::keyClick(_window, Qt::Key_Escape);
        QTRY_VERIFY(!host->property("visible").toBool());
    }

    void updateDialogOffersAndRemindsLater()
    {
        // The fixture's web server must listen before the offer is made and the checker runs. The
        // prompt is declared after the checker it points to, so it is destroyed first.
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        fixture.offer(readyManifest("99", "2.0.1"));
        const auto checker = fixture.checker();
        UpdatePrompt prompt(checker.get(), nullptr);
        _window->setProperty("prompt", QVariant::fromValue<QObject*>(&prompt));

        QVERIFY(waitForTask(prompt.offerIfAvailable(_window)));
        QObject* dialog = _window->findChild<QObject*>("updateDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(item("updateBody")->property("text").toString().contains("2.0.1"));
        QCOMPARE(item("updateNotes")->property("text").toString(), QString("Faster sending."));
        QVERIFY(item("updateNotesHeading")->isVisible());

        click(item("updateLater"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(!prompt.offerVisible());
        // Choosing "later" must be written to the settings file, not just close the dialog: the
        // stored time has to lie after the fixture's current time.
        QVERIFY(QSettings(fixture.settingsPath(), QSettings::IniFormat)
                    .value("update_snoozed_until")
                    .toLongLong() > fixture.now);
        // The prompt lives on this function's stack, so the scene gives up its pointer before the
        // function ends.
        _window->setProperty("prompt", QVariant::fromValue<QObject*>(nullptr));
    }

private:
    // Walks the item tree, which also holds the open dialogs (under the window's overlay).
    static QQuickItem* findItem(QQuickItem* root, const QString& name)
    {
        // Depth first, and the first match wins; the root itself is not compared. Hidden items are
        // child items too, so tests can find one and then check that it is not visible.
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Searches the whole window when no starting item is given. A missing item is recorded with
    // qFail(), because QVERIFY cannot be used in a function that returns a value; the caller then
    // receives null.
    QQuickItem* item(const QString& name, QQuickItem* within = nullptr)
    {
        QQuickItem* found = findItem(within ? within : _window->contentItem(), name);
        if (!found)
            QTest::qFail(qPrintable("no item " + name), __FILE__, __LINE__);
        return found;
    }

    // Sends one key click per character to whatever has focus, so a single call can run across two
    // boxes when the focus moves in between.
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(_window, *c);
    }

    // Clicks at the item's centre in window coordinates, so the event takes the same route as a
    // real click and whatever lies on top receives it. QVERIFY leaves only this helper, not the
    // test that called it.
    void click(QQuickItem* target)
    {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(_window, Qt::LeftButton, {}, centre.toPoint());
    }

    QQmlApplicationEngine _engine;
    // Owned by the engine as its root object, so it is never deleted here.
    QQuickWindow* _window = nullptr;
};

// Q_OBJECT is used in a .cpp file, so the generated .moc file has to be included after the class.
QTEST_MAIN(UiViewsTest)
#include "tst_ui_views.moc"
