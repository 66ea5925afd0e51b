/*
 * Runs whole user journeys through the client's window and checks them against three sources: what
 * is on screen, what the client keeps in its store, and what the demo service answers when asked
 * directly. Each test gets its own demo from init(), then starts a client and signs in, which
 * leads to the shell, to an extra step such as a code or consent, or to a notice. Sections,
 * dialogs and the drawer are then worked by mouse or keyboard. Polling checks cover whatever
 * settles later; plain checks follow once a polled one has shown that the state is reached.
 */
#include "AppServices.h"
#include "DemoFixture.h"
#include "LocaleState.h"
#include "MemorySecureStore.h"
#include "ProgramDriver.h"
#include "ScreenHarness.h"
#include "TestSupport.h"
#include "Totp.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The real client against the demo service, driven through its window.
class EndToEndTest : public QObject, protected ProgramDriver {
    Q_OBJECT

    QString focusedName() const
    {
        // Empty both when nothing has the focus and when the focused item has no object name, so a
        // comparison with a name simply fails and can be polled.
        QQuickItem* focused = window->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }

private slots:
    void init() { startDemo(); }
    void cleanup() { stopAll(); }

    void twoFactorUserSignsInSwitchesLanguageAndLogsOut()
    {
        startClient();
        signIn("twofactor@kalvento.test");
        QVERIFY(waitForPage(Navigator::twoFactorPage()));
        type("twoFactorCode", currentTotp());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(waitForPage(Navigator::shellPage()));
        // The titles are written out instead of using qtTrId, because a translated lookup would
        // follow whichever language is loaded and could not show that it is the right one.
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), QString("Gösterge Paneli"));

        click("shellLanguageButton");
        click("language_en");
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), QString("Dashboard"));
        QCOMPARE(store->values.value("kalvento_locale"), QString("en"));

        // Copied now because logging out removes it from the store. The same token must answer 200
        // before and 401 after, which shows that the session ended on the service and not just in
        // the client.
        const QString token = store->values.value("kalvento_token");
        QCOMPARE(demo->call("GET", "/v1/auth/me", {}, token).status, 200);
        click("shellLogoutButton");
        click("confirmAccept");
        QVERIFY(waitForPage(Navigator::loginPage()));
        QVERIFY(!store->values.contains("kalvento_token"));
        QTRY_COMPARE(demo->call("GET", "/v1/auth/me", {}, token).status, 401);
    }

    void consentUserSignsInAndARestartSkipsTheLogin()
    {
        startClient();
        signIn("consent@kalvento.test");
        QVERIFY(waitForPage(Navigator::kvkkConsentPage()));
        QTRY_VERIFY(find("kvkkAccept") && find("kvkkAccept")->isVisible());
        QTest::qWait(200); // let the page's transition end before the key goes to it
        // Space goes to whichever item has the focus, so the check box is focused first. Its
        // checked state is awaited before the form is submitted.
        find("kvkkAccept")->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(find("kvkkAccept")->property("checked").toBool());
        click("kvkkSubmit");
        QVERIFY(waitForPage(Navigator::shellPage()));

        // A second start within the same test, with no signIn(): the demo is still running, so
        // reaching the shell depends on the session kept from the first start.
        startClient();
        QVERIFY(waitForPage(Navigator::shellPage()));
        // A detour through the login page would have replaced the pages once more and raised this
        // count to 2.
        QCOMPARE(services->navigator()->replaceAllCount(), 1); // only the splash page
    }

    void sendingMovesTheBalanceAndTheLedger()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        openSection("balance");
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
        // Taken only once a positive figure is shown, so a page that is still loading cannot
        // become the baseline.
        const int before = availableCredit();

        openSection("sendSms");
        type("sendSmsBody", "Merhaba");
        type("sendSmsRecipients", "905321112233 905321112244");
        // A space separates the two numbers. Waiting for the count of 2 makes sure that both were
        // recognised before the send.
        QTRY_COMPARE(find("sendSmsRecipientCount")->property("text").toString(),
                     qtTrId("sendSmsRecipientsCount").arg(2));
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("sendSmsSuccessSnack").arg(2),
                                  10000);
        // A successful send empties the composer, in contrast to the interrupted one in the next
        // test, which must keep the text.
        QTRY_COMPARE(find("sendSmsBody")->property("text").toString(), QString());

        openSection("balance");
        // One credit for each of the two recipients: 100 before would give 98. The ledger shows
        // them as a single row of -2, not as two rows of -1.
        QTRY_COMPARE_WITH_TIMEOUT(availableCredit(), before - 2, 10000);
        // The history answers apart from the balance; its new first row may come a moment later.
        QTRY_VERIFY(topmost("balanceRowDelta") &&
                    topmost("balanceRowDelta")->property("text").toString().startsWith("-2"));
    }

    // The service carries out the send and the connection breaks half-way through its answer.
    void oneClickUnderABrokenConnectionSendsOnce()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        const QString token = store->values.value("kalvento_token");
        // Returns the send rows whose id is above lastId, in the order the service gives them,
        // from a single page of 100. With lastId 40, rows 41, 40 and 39 yield just 41; -1 lets
        // every row through.
        const auto sendsSince = [&](qint64 lastId) {
            const Answer ledger =
                demo->call("GET", "/v1/panel/balance/history?reason=send&per_page=100", {}, token);
            QJsonArray newer;
            for (const QJsonValue& row : ledger.json.value("data").toArray())
                if (row.toObject().value("id").toInteger() > lastId)
                    newer.append(row);
            return newer;
        };
        // Uses the first row as the latest, so it relies on the service listing the newest first.
        const qint64 lastBefore = sendsSince(-1).first().toObject().value("id").toInteger();

        openSection("sendSms");
        type("sendSmsBody", "Merhaba");
        type("sendSmsRecipients", "905321112233");
        QTRY_COMPARE(find("sendSmsRecipientCount")->property("text").toString(),
                     qtTrId("sendSmsRecipientsCount").arg(1));
        // Switched on just before the click, so signing in and loading the composer run over a
        // working connection.
        QCOMPARE(demo->call("POST", "/__demo/faults", {{"drop_connection", true}}).status, 200);
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("apiErrorSendInterrupted"), 10000);
        // Switched off again before the ledger is read, so the count below is taken under normal
        // conditions.
        QCOMPARE(demo->call("POST", "/__demo/faults", {{"drop_connection", false}}).status, 200);

        const QJsonArray newSends = sendsSince(lastBefore);
        // No row would mean that the send was never carried out; two would mean that the client
        // repeated the request after losing the answer.
        QCOMPARE(newSends.size(), 1);
        QCOMPARE(newSends.first().toObject().value("delta").toInt(), -1);
        // What was typed stays, so the user can check the history and decide.
        QCOMPARE(find("sendSmsBody")->property("text").toString(), QString("Merhaba"));
    }

    // Below 1000 px the sections live in the modal drawer; wider, in a side bar beside the content.
    void narrowWindowUsesTheDrawerWideTheSideBar()
    {
        startClient();
        // Resized before signing in, so the shell first appears in its narrow form; the later
        // resize then tests the change on a living window.
        window->resize(900, 700);
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        QTRY_VERIFY(find("drawerButton") && find("drawerButton")->isVisible());
        QVERIFY(!find("sideBar") || !find("sideBar")->isVisible());
        // Searched for as a QObject because a Qt Quick drawer is a popup, not an item. Its
        // position runs from 0 (closed) to 1 (fully open), and waiting for 1 lets the entries stop
        // sliding before one is clicked.
        QObject* drawer = window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        press("drawerButton");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QTRY_VERIFY(find("section_dashboard") && find("section_dashboard")->isVisible());
        click("section_sendSms");
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navSendSms"));

        window->resize(1200, 800);
        QTRY_VERIFY(find("sideBar") && find("sideBar")->isVisible());
        // The button is expected to be hidden, not destroyed, when the window widens, since it is
        // read here without a null check.
        QVERIFY(!find("drawerButton")->isVisible());
        click("section_balance");
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navBalance"));
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
    }

    // Ctrl+K finds a section by typing, F5 builds the current one again, F1 lists the shortcuts.
    void shortcutsReachSectionsReloadAndHelp()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        QTRY_VERIFY(find("shellTitle"));
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        QObject* switcher = window->findChild<QObject*>("sectionSwitcher");
        QVERIFY(switcher);
        QTRY_VERIFY(switcher->property("opened").toBool());
        // Types the start of the translated section name, whatever the language. Each letter is
        // sent as Latin-1, so this part of the name must contain no character outside that set,
        // and it must be enough to bring the section up for Return.
        for (const QChar c : qtTrId("navBalance").left(4).toLower())
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navBalance"));
        // Waits on "visible" rather than "opened", since a popup stays visible during its closing
        // transition; F5 should go to the screen only after that.
        QTRY_VERIFY(!switcher->property("visible").toBool());

        // F5 loads the figures again on the same screen, which keeps what the user chose there.
        QTRY_VERIFY(find("balanceCards"));
        // The guarded pointer turns null if the screen is destroyed. Together with the comparison
        // below it proves that the screen survived, and rules out a new one that happens to have
        // the same address.
        QPointer<QQuickItem> before = find("balanceScreen");
        QTest::keyClick(window, Qt::Key_F5);
        QTRY_VERIFY(find("balanceCards"));
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
        QVERIFY(before);
        QCOMPARE(find("balanceScreen"), before.data());

        QTest::keyClick(window, Qt::Key_F1);
        QObject* help = window->findChild<QObject*>("shortcutsDialog");
        QVERIFY(help);
        QTRY_VERIFY(help->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!help->property("visible").toBool());

        // The title bar's appearance menu switches to dark and back.
        click("shellAppearanceButton");
        click("appearance_dark");
        QTRY_VERIFY(services->appearance()->dark());
        QCOMPARE(services->appearance()->mode(), QString("dark"));
        click("shellAppearanceButton");
        click("appearance_system");
        // Only the mode is compared here, because whether "system" turns out dark depends on the
        // desktop the test runs on.
        QTRY_COMPARE(services->appearance()->mode(), QString("system"));
    }

    // Sections, dialogs and the focus, with the keyboard alone: Enter presses a focused button, the
    // drawer opens on the current entry, Tab walks the entries, a dialog takes the focus and gives it back.
    void keyboardAloneReachesSectionsAndDialogs()
    {
        startClient();
        window->resize(900, 700);
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        QTRY_VERIFY(find("drawerButton") && find("drawerButton")->isVisible());
        QObject* drawer = window->findChild<QObject*>("drawer");
        // The Tab reason makes the control treat the focus as coming from the keyboard, which is
        // what turns on its visual focus mark.
        find("drawerButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        QTRY_COMPARE(focusedName(), QString("section_dashboard"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("section_sendSms"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navSendSms"));
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        // The opened screen has the keyboard: the composer starts in its body.
        QTRY_VERIFY(window->activeFocusItem() &&
                    find("sendSmsBody")->isAncestorOf(window->activeFocusItem()));

        window->resize(1200, 800);
        QTRY_VERIFY(find("sideBar") && find("sideBar")->isVisible());
        find("section_sendSms")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("section_bulkSms"));
        // From section_bulkSms the first step back lands on section_sendSms and the second on
        // section_dashboard, so the order is checked in both directions.
        QTest::keyClick(window, Qt::Key_Backtab);
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(focusedName(), QString("section_dashboard"));
        find("section_balance")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navBalance"));
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);

        // A section chosen in the switcher keeps the keyboard once the switcher has gone.
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        for (const QChar c : qtTrId("navSendSms").left(5).toLower())
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navSendSms"));
        QTRY_VERIFY(!window->findChild<QObject*>("sectionSwitcher")->property("visible").toBool());
        // A closing popup can hand the focus back late. The pause followed by a single, unpolled
        // check makes sure that the composer still has the keyboard, not that it had it for a
        // moment. The focus sits in an editor inside sendSmsBody, hence the ancestor test.
        QTest::qWait(200);
        QVERIFY(window->activeFocusItem() && find("sendSmsBody")->isAncestorOf(window->activeFocusItem()));

        // The log-out question opens on its harmless answer and hands the focus back on Escape.
        find("shellLogoutButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QObject* logout = window->findChild<QObject*>("logoutDialog");
        QTRY_VERIFY(logout->property("opened").toBool());
        QCOMPARE(focusedName(), QString("confirmCancel"));
        QVERIFY(
            find("confirmCancel")->property("visualFocus").toBool()); // marked, since the keyboard opened it
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!logout->property("visible").toBool());
        QTRY_COMPARE(focusedName(), QString("shellLogoutButton"));
        // Escape must count as "no": the focus is back on the button and the user is still signed
        // in.
        QCOMPARE(services->navigator()->currentPage(), Navigator::shellPage());

        // The language dialog starts on the language in use; Tab walks the others.
        find("shellLanguageButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        // Turkish is the language in use because this test never changes it.
        QTRY_COMPARE(focusedName(), QString("language_tr"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QString("language_en"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(focusedName(), QString("shellLanguageButton"));
    }

    void blockedTenantSeesItsNotice()
    {
        startClient();
        signIn("suspended@kalvento.test");
        QTRY_VERIFY_WITH_TIMEOUT(find("loginNoticeBanner") && find("loginNoticeBanner")->isVisible(), 20000);
        // Checked after the banner has appeared, when the sign-in has been answered; any earlier,
        // the store would lack a token in any case.
        QVERIFY(!store->values.contains("kalvento_token"));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    EndToEndTest test;
    // The result of qExec becomes the exit code, so a failed test makes the program end with a
    // non-zero status.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_end_to_end.moc"
