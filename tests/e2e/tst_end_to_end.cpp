#include "AppServices.h"
#include "DemoFixture.h"
#include "LocaleState.h"
#include "MemorySecureStore.h"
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

namespace {
const QString demoPassword = QStringLiteral("Demo1234!secure");
}

// The real client against the demo service, driven through its window.
class EndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoFixture> demo;
    std::shared_ptr<MemorySecureStore> store;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ScreenHarness> ui;
    QQuickWindow* window = nullptr;

    // Starts the client as the program does, on the given store.
    void startClient()
    {
        ui.reset();
        services = std::make_unique<AppServices>(
            AppConfig{ServiceEndpoints::withServiceRoot(
                          QUrl(QStringLiteral("http://127.0.0.1:%1").arg(demo->service().port()))),
                      [s = store] { return s; }});
        ui = ScreenHarness::program(services.get());
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
        window = ui->window();
    }

    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, name, found);
    }

    // The visible item of that name in the window's visual tree (repeated items have no object
    // parent, so a search by object parent misses them); closed pages and dialogs may linger a moment.
    QQuickItem* find(const QString& name)
    {
        QList<QQuickItem*> found;
        QQuickItem* root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        collect(root, name, found);
        for (QQuickItem* item : found)
            if (item->isVisible())
                return item;
        return found.isEmpty() ? nullptr : found.first();
    }

    bool waitForPage(const QString& page)
    {
        return waitUntil([&] { return services->navigator()->currentPage() == page; },
                         std::chrono::seconds(20));
    }

    void type(const QString& field, const QString& text)
    {
        QTRY_VERIFY(find(field));
        QTest::qWait(100);
        // A text area takes its keys in its inner editor.
        QList<QQuickItem*> editors;
        collect(find(field), "textAreaInput", editors);
        (editors.isEmpty() ? find(field) : editors.first())->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    void click(const QString& name)
    {
        QTRY_VERIFY2(find(name) && find(name)->isVisible() && find(name)->isEnabled(), qPrintable(name));
        QTest::qWait(200); // let layouts settle before reading the position
        // Pages slide in: a click on a moving item can press on it and release beside it.
        const auto centre = [&] { return find(name)->mapToScene(find(name)->boundingRect().center()); };
        for (int i = 0; i < 40; ++i) {
            const QPointF before = centre();
            QTest::qWait(50);
            if (centre() == before)
                break;
        }
        QQuickItem* item = find(name);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // Presses a button from the keyboard, as a person does when it is scrolled out of sight.
    void press(const QString& name)
    {
        QTRY_VERIFY2(find(name) && find(name)->isEnabled(), qPrintable(name));
        find(name)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
    }

    void signIn(const QString& email)
    {
        QVERIFY(waitForPage(Navigator::loginPage()));
        type("loginEmail", email);
        type("loginPassword", demoPassword);
        QTest::keyClick(window, Qt::Key_Return);
    }

    void openSection(const QString& name)
    {
        // A wide window shows the sections as a side bar: one click.
        QQuickItem* sideBar = find("sideBar");
        if (sideBar && sideBar->isVisible()) {
            click("section_" + name);
            return;
        }
        // The drawer is a popup, not an item: wait on its own state, so a click never meets it half-way.
        QObject* drawer = window->findChild<QObject*>("drawer");
        QVERIFY(drawer);
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
        click("drawerButton");
        QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
        click("section_" + name);
        QTRY_COMPARE(drawer->property("position").toReal(), 0.0);
    }

    // The visible item of that name nearest the top of the window, such as a list's first row.
    QQuickItem* topmost(const QString& name)
    {
        QList<QQuickItem*> found;
        collect(window->contentItem(), name, found);
        QQuickItem* best = nullptr;
        for (QQuickItem* item : found)
            if (item->isVisible() && (!best || item->mapToScene({0, 0}).y() < best->mapToScene({0, 0}).y()))
                best = item;
        return best;
    }

    int availableCredit()
    {
        QQuickItem* card = find("balanceCardAvailable");
        QList<QQuickItem*> values;
        collect(card, "statCardValue", values);
        return values.isEmpty() ? -1 : values.first()->property("text").toString().toInt();
    }

    QString currentTotp()
    {
        return demo::totpCode(demo::base32Decode(demo->options().totpSecret).value_or(QByteArray()),
                              demo::totpStep(QDateTime::currentSecsSinceEpoch()));
    }

    QString focusedName() const
    {
        QQuickItem* focused = window->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }

private slots:
    void init()
    {
        demo = std::make_unique<DemoFixture>();
        QVERIFY(demo->started());
        store = std::make_shared<MemorySecureStore>();
    }

    void cleanup()
    {
        ui.reset();
        services.reset();
        demo.reset();
    }

    void twoFactorUserSignsInSwitchesLanguageAndLogsOut()
    {
        startClient();
        signIn("twofactor@kalvento.test");
        QVERIFY(waitForPage(Navigator::twoFactorPage()));
        type("twoFactorCode", currentTotp());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(waitForPage(Navigator::shellPage()));
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), QString("Gösterge Paneli"));

        click("shellLanguageButton");
        click("language_en");
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), QString("Dashboard"));
        QCOMPARE(store->values.value("kalvento_locale"), QString("en"));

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
        find("kvkkAccept")->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(find("kvkkAccept")->property("checked").toBool());
        click("kvkkSubmit");
        QVERIFY(waitForPage(Navigator::shellPage()));

        startClient();
        QVERIFY(waitForPage(Navigator::shellPage()));
        QCOMPARE(services->navigator()->replaceAllCount(), 1); // only the splash page
    }

    void sendingMovesTheBalanceAndTheLedger()
    {
        startClient();
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        openSection("balance");
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
        const int before = availableCredit();

        openSection("sendSms");
        type("sendSmsBody", "Merhaba");
        type("sendSmsRecipients", "905321112233 905321112244");
        QTRY_COMPARE(find("sendSmsRecipientCount")->property("text").toString(),
                     qtTrId("sendSmsRecipientsCount").arg(2));
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("sendSmsSuccessSnack").arg(2),
                                  10000);
        QTRY_COMPARE(find("sendSmsBody")->property("text").toString(), QString());

        openSection("balance");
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
        const auto sendsSince = [&](qint64 lastId) {
            const Answer ledger =
                demo->call("GET", "/v1/panel/balance/history?reason=send&per_page=100", {}, token);
            QJsonArray newer;
            for (const QJsonValue& row : ledger.json.value("data").toArray())
                if (row.toObject().value("id").toInteger() > lastId)
                    newer.append(row);
            return newer;
        };
        const qint64 lastBefore = sendsSince(-1).first().toObject().value("id").toInteger();

        openSection("sendSms");
        type("sendSmsBody", "Merhaba");
        type("sendSmsRecipients", "905321112233");
        QTRY_COMPARE(find("sendSmsRecipientCount")->property("text").toString(),
                     qtTrId("sendSmsRecipientsCount").arg(1));
        QCOMPARE(demo->call("POST", "/__demo/faults", {{"drop_connection", true}}).status, 200);
        press("sendSmsSubmit");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("apiErrorSendInterrupted"), 10000);
        QCOMPARE(demo->call("POST", "/__demo/faults", {{"drop_connection", false}}).status, 200);

        const QJsonArray newSends = sendsSince(lastBefore);
        QCOMPARE(newSends.size(), 1);
        QCOMPARE(newSends.first().toObject().value("delta").toInt(), -1);
        // What was typed stays, so the user can check the history and decide.
        QCOMPARE(find("sendSmsBody")->property("text").toString(), QString("Merhaba"));
    }

    // Below 1000 px the sections live in the modal drawer; wider, in a side bar beside the content.
    void narrowWindowUsesTheDrawerWideTheSideBar()
    {
        startClient();
        window->resize(900, 700);
        signIn("admin@kalvento.test");
        QVERIFY(waitForPage(Navigator::shellPage()));
        QTRY_VERIFY(find("drawerButton") && find("drawerButton")->isVisible());
        QVERIFY(!find("sideBar") || !find("sideBar")->isVisible());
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
        for (const QChar c : qtTrId("navBalance").left(4).toLower())
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(find("shellTitle")->property("text").toString(), qtTrId("navBalance"));
        QTRY_VERIFY(!switcher->property("visible").toBool());

        QTRY_VERIFY(find("balanceCards"));
        QPointer<QQuickItem> before = find("balanceCards");
        QTest::keyClick(window, Qt::Key_F5);
        QTRY_VERIFY(!before);
        QTRY_VERIFY(find("balanceCards"));
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);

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
        QCOMPARE(services->navigator()->currentPage(), Navigator::shellPage());

        // The language dialog starts on the language in use; Tab walks the others.
        find("shellLanguageButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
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
        QVERIFY(!store->values.contains("kalvento_token"));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_end_to_end.moc"
