/*
 * Loads the real reseller and payments screens against a scripted server and checks, by object
 * name, what is visible, enabled and written on them. Each test scripts its answers first and then
 * calls show(), because the screen asks for its data once it is loaded. Answers arrive
 * asynchronously, so the first check after a load or a click usually retries until it holds. The
 * fixture and the screen are rebuilt for each test, while the browser and clipboard hooks are
 * static and have to be put back by cleanup().
 */
#include "ExternalLink.h"
#include "PanelFixture.h"
#include "ScreenHarness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString paymentsPath = QStringLiteral("/v1/panel/payments");
const QString historyPath = QStringLiteral("/v1/panel/payments/history");

// The package name holds "%2" on purpose: it looks like a placeholder and must not be filled when
// the name is put into a text.
ScriptedAnswer paymentsScreen()
{
    const QJsonArray packages{
        QJsonObject{{"id", 7}, {"name", "50%2 paket"}, {"sms_count", 1000}, {"price_total", 15000}}};
    const QJsonArray providers{QJsonObject{{"id", 1}, {"label", "P"}, {"code", "c"}, {"is_default", true}}};
    return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"packages", packages},
                                                                      {"providers", providers},
                                                                      {"invoice_complete", true}}}});
}

ScriptedAnswer history(const QJsonArray& orders)
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", orders}});
}

// Where a screenshot goes when KALVENTO_SCREENSHOTS names a folder.
void keepScreenshot(QQuickWindow* window, const QString& name)
{
    // Without the variable nothing is grabbed or written. The result of save() is not checked, so
    // a picture that cannot be stored does not fail a test.
    const QString folder = qEnvironmentVariable("KALVENTO_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grabWindow().save(folder + "/" + name + ".png");
}
} // namespace

// The reseller summary and the payments screen as a person sees them when the service leaves
// something out: no reseller figures, no past payments, a payment page that cannot be handed on.
class AccountViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    // Built on a raw pointer to the fixture's services, so it is declared after the fixture:
    // members are destroyed in reverse order, and the screen goes first.
    std::unique_ptr<ScreenHarness> ui;
    // Copied when the test object is constructed, before a test has replaced the hooks, so
    // cleanup() has the real ones to restore.
    ExternalLink::Opener defaultOpener = ExternalLink::opener;
    ExternalLink::Copier defaultCopier = ExternalLink::copier;

    // A failing QVERIFY2 returns from this helper only; the calling test is marked as failed but
    // runs on to its next check.
    void show(const QString& screen)
    {
        ui = std::make_unique<ScreenHarness>(f->services.get(), "qrc:/Kalvento/Account/" + screen + ".qml",
                                             QVariantMap{}, QSize(1000, 800));
        QVERIFY2(ui->ready(), qPrintable(ui->errors()));
    }

    // A missing item counts as not visible, so a negative check holds both for a hidden item and
    // for one that was never created. A renamed object therefore needs its negative checks renamed
    // too.
    bool visible(const QString& name)
    {
        QQuickItem* item = ui->find(name);
        return item && item->isVisible();
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        // Scripted for each test, so the tests themselves only add the routes they are about.
        f->server.on(
            "GET", "/v1/panel/payments/invoice-info",
            ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"invoice_info", QJsonValue()}}}}));
    }

    // Qt Test runs this after a failed test as well, so replaced hooks do not reach the next one.
    // The screen goes before the fixture whose services it was given.
    void cleanup()
    {
        ui.reset();
        f.reset();
        ExternalLink::opener = defaultOpener;
        ExternalLink::copier = defaultCopier;
    }

    // An answer without reseller figures still lists the sub-customers; without figures there is
    // nothing to transfer from, so Transfer is not offered as if there were.
    void resellerSummaryWithoutFiguresShowsTheSubCustomers()
    {
        // The figures are an explicit null here, while the list beside them is filled: the two
        // parts of the answer have to be handled separately.
        f->server.on(
            "GET", "/v1/panel/reseller/children",
            ScriptedAnswer::json(
                200,
                QJsonObject{
                    {"reseller", QJsonValue()},
                    {"data",
                     QJsonArray{
                         QJsonObject{{"id", 4}, {"name", "ABC Eczane"}, {"slug", "abc"}, {"balance", 120}},
                         QJsonObject{
                             {"id", 5}, {"name", "Deniz Optik"}, {"slug", "deniz"}, {"balance", 0}}}}}));
        f->server.on("GET", "/v1/panel/reseller/transfers",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}, {"meta", QJsonValue()}}));
        show("ResellersScreen");
        // Retries until the answer has been turned into rows; the checks after it can then look
        // once.
        QTRY_COMPARE(ui->findAll("resellerChild").size(), 2);
        QVERIFY(visible("resellerChild"));
        QCOMPARE(ui->text("resellerChildName"), QString("ABC Eczane"));
        QCOMPARE(ui->text("resellerChildDetail"), QString("abc · Balance: 120"));
        QVERIFY(!visible("resellerFigures"));
        QVERIFY(!visible("resellerChildrenEmpty"));
        QVERIFY(!visible("resellerChildrenError"));
        QVERIFY(visible("resellerReload"));
        // Without figures the button exists but is disabled. That differs from the role test
        // below, where an operator does not see it at all.
        QVERIFY(!ui->find("resellerTransfer")->isEnabled());
        keepScreenshot(ui->window(), "reseller-summary-without-figures");
    }

    // Credit is moved by administrators only: an operator reads the figures, the sub-customers and the
    // history, with no Transfer, Reverse or new sub-customer.
    void resellerActionsFollowTheRole_data()
    {
        // One flag serves the checks on all three tabs: Transfer, the new sub-customer and Reverse
        // are offered together or not at all.
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("offered");
        QTest::newRow("operator") << "operator" << false;
        QTest::newRow("admin") << "admin" << true;
    }

    void resellerActionsFollowTheRole()
    {
        QFETCH(QString, role);
        QFETCH(bool, offered);
        // Set before show(), so the screen is built with this role already in place.
        f->services->roles()->setUser(role);
        f->server.on("GET", "/v1/panel/reseller/children",
                     ScriptedAnswer::json(
                         200, QJsonObject{{"reseller", QJsonObject{{"balance", 900}, {"credit_limit", 1000}}},
                                          {"data", QJsonArray{QJsonObject{{"id", 4},
                                                                          {"name", "ABC Eczane"},
                                                                          {"slug", "abc"},
                                                                          {"balance", 120}}}}}));
        // The transfer is neither a reversal nor marked as reversed, so whether Reverse appears
        // depends on the role alone.
        const QJsonArray transfers{
            QJsonObject{{"id", 9}, {"is_reverse", false}, {"amount", 40}, {"child_name", "ABC Eczane"}}};
        f->server.on("GET", "/v1/panel/reseller/transfers",
                     ScriptedAnswer::json(200, QJsonObject{{"data", transfers}, {"meta", QJsonValue()}}));
        show("ResellersScreen");
        QTRY_VERIFY(visible("resellerChild"));
        QCOMPARE(visible("resellerTransfer"), offered);
        keepScreenshot(ui->window(), "reseller-summary-" + role);

        ui->click("resellerTabs_1");
        // The notice is the opposite of the offer: for the operator this waits until it is visible
        // (true != false), for the admin it requires it to be absent (false != true).
        QTRY_VERIFY(visible("roleAdminNotice") != offered);
        QCOMPARE(visible("resellerOpenNew"), offered);

        ui->click("resellerTabs_2");
        QTRY_VERIFY(visible("resellerTransferRow"));
        QCOMPARE(visible("resellerReverse"), offered);
        keepScreenshot(ui->window(), "reseller-history-" + role);
    }

    // A transfer taken back already says so and offers no second reversal; one not taken back offers
    // it, and a reversal entry never does.
    void reversedTransferOffersNoReverse()
    {
        f->server.on("GET", "/v1/panel/reseller/children",
                     ScriptedAnswer::json(200, QJsonObject{{"data", QJsonArray{}}}));
        // One row for each case: id 3 is itself a reversal, id 2 has been taken back, and id 1 is
        // an ordinary transfer. Only the last may offer Reverse. No role is set, so the test
        // relies on the fixture's starting role being allowed to reverse.
        f->server.on(
            "GET", "/v1/panel/reseller/transfers",
            ScriptedAnswer::json(
                200,
                QJsonObject{
                    {"data",
                     QJsonArray{
                         QJsonObject{
                             {"id", 3}, {"is_reverse", true}, {"amount", 50}, {"child_name", "ABC Eczane"}},
                         QJsonObject{
                             {"id", 2}, {"reversed", true}, {"amount", 50}, {"child_name", "ABC Eczane"}},
                         QJsonObject{{"id", 1}, {"amount", 70}, {"child_name", "Deniz Optik"}}}},
                    {"meta", QJsonObject{{"current_page", 1}, {"last_page", 1}}}}));
        show("ResellersScreen");
        ui->click("resellerTabs_2");
        QTRY_COMPARE(ui->findAll("resellerTransferRow").size(), 3);
        QStringList offered;
        QStringList markedReversed;
        // Buttons and marks are looked up row by row and collected by title, so the comparisons
        // below also fail when one turns up on an additional row.
        for (QQuickItem* row : ui->findAll("resellerTransferRow")) {
            const QString title = ui->text("resellerTransferTitle", row);
            if (!ui->findAll("resellerReverse", row).isEmpty())
                offered.append(title);
            if (!ui->findAll("resellerTransferReversed", row).isEmpty())
                markedReversed.append(title);
        }
        QCOMPARE(offered, QStringList{"+70  ·  Deniz Optik"});
        QCOMPARE(markedReversed, QStringList{"+50  ·  ABC Eczane"});
        keepScreenshot(ui->window(), "reseller-history-reversed");
    }

    // No past payments yet, but one may finish in the browser any moment: reload stays offered, and a
    // package name from the service is shown as it came.
    void emptyPaymentHistoryStillReloads()
    {
        f->server.on("GET", paymentsPath, paymentsScreen());
        // The first history request takes this queued answer; the route added further down serves
        // the reload.
        f->server.enqueue(history({}));
        show("PaymentsScreen");
        // The tab is switched through the controller's property instead of a click; the history is
        // expected to load from that alone.
        ui->root()->findChild<QObject*>("paymentsController")->setProperty("currentTab", 1);
        QTRY_VERIFY(visible("paymentsHistoryEmpty"));
        QVERIFY(visible("paymentsHistoryEmptyReload"));
        keepScreenshot(ui->window(), "payments-history-empty");
        // Both the name and the amount look like placeholders. If the name's "%2" were filled, the
        // amount would land inside the package name; the title expected below keeps both as sent.
        f->server.on("GET", historyPath,
                     history({QJsonObject{{"package_name", "50%2 paket"},
                                          {"amount_tl", "%1"},
                                          {"status", "paid"},
                                          {"order_ref", "KV-9"},
                                          {"created_at", "2025-03-05T06:07:00Z"}}}));
        // Set before the reload, because the time is written in the local zone: 06:07 UTC is 09:07
        // in Istanbul.
        useTimeZone("Europe/Istanbul");
        ui->click("paymentsHistoryEmptyReload");
        QTRY_VERIFY(visible("paymentsHistoryTitle"));
        qunsetenv("TZ");
        QCOMPARE(ui->text("paymentsHistoryTitle"), QString("50%2 paket - %1 TL"));
        QCOMPARE(ui->text("paymentsHistoryDetail"), QString("KV-9\n- — 05.03.2025 09:07"));
        // Compared through the catalogue, so the check follows the label when its wording changes.
        QCOMPARE(ui->find("paymentsHistoryStatus")->property("shownText").toString(),
                 qtTrId("paymentsStatusPaid"));
        QVERIFY(!visible("paymentsHistoryEmpty"));
    }

    // When neither the browser nor the clipboard takes the payment page, its address is shown to be
    // selected or copied by hand, and the order is still followed.
    void paymentAddressShownWhenBrowserAndClipboardFail()
    {
        const QString address = QStringLiteral(
            "https://pay.example.com/checkout?order=KV-1&t=very-long-token-for-the-payment-page-0123456789");
        f->server.on("GET", paymentsPath, paymentsScreen());
        f->server.on("GET", historyPath, history({}));
        f->server.on(
            "POST", "/v1/panel/payments/init",
            ScriptedAnswer::json(
                200, QJsonObject{{"data", QJsonObject{{"order_ref", "KV-1"},
                                                      {"payment", QJsonObject{{"type", "redirect"},
                                                                              {"url", address}}}}}}));
        // The path ends in the order_ref that the init answer hands out. The status stays
        // "pending", so the order is still being followed when polling is checked.
        f->server.on(
            "GET", "/v1/panel/payments/KV-1",
            ScriptedAnswer::json(
                200, QJsonObject{{"data", QJsonObject{{"order", QJsonObject{{"status", "pending"}}}}}}));
        // Stands for a browser that refuses to open the page.
        ExternalLink::opener = [](QUrl) -> QCoro::Task<bool> { co_return false; };
        bool clipboardWorks = false;
        QStringList copied;
        // Captures both locals by reference, so the test can make the clipboard work halfway
        // through. Refused attempts are not recorded, which is why a single entry is expected in
        // the end.
        ExternalLink::copier = [&](const QString& text) {
            if (clipboardWorks)
                copied.append(text);
            return clipboardWorks;
        };
        show("PaymentsScreen");
        QTRY_VERIFY(visible("paymentsStart"));
        ui->click("paymentsStart");
        // A dialog is looked up with findObject() because a Qt Quick popup is not an item. Its
        // "opened" turns true only when the opening transition has ended, while "visible" stays
        // true until closing is complete.
        QTRY_VERIFY(ui->findObject("paymentsAddressDialog")->property("opened").toBool());
        QCOMPARE(ui->find("paymentsAddress")->property("text").toString(), address);
        QVERIFY(ui->find("paymentsAddress")->property("selectByMouse").toBool());
        QVERIFY(ui->find("paymentsAddress")->property("readOnly").toBool());
        QVERIFY(ui->root()->findChild<QObject*>("paymentsController")->property("polling").toBool());
        keepScreenshot(ui->window(), "payment-address-dialog");

        ui->click("paymentsAddressCopy"); // the clipboard still refuses: the address stays
        // That something does not close cannot be waited for, so the dialog gets a moment in which
        // it could wrongly do so.
        QTest::qWait(100);
        QVERIFY(ui->findObject("paymentsAddressDialog")->property("visible").toBool());
        clipboardWorks = true;
        ui->click("paymentsAddressCopy");
        QCOMPARE(copied, QStringList{address});
        QTRY_VERIFY(!ui->findObject("paymentsAddressDialog")->property("visible").toBool());
        bool toldCopied = false;
        // Other messages may be queued ahead of this one, so each is dismissed in turn, up to
        // five, until the expected text comes up.
        for (int i = 0; i < 5 && !toldCopied; ++i) {
            toldCopied = f->snackBars()->text() == QString("Address copied.");
            f->snackBars()->dismissCurrent();
        }
        QVERIFY(toldCopied);
    }
};

// The screens need a GUI application, which this macro creates. The .moc include below is needed
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccountViewsTest)
#include "tst_account_views.moc"
