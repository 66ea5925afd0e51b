/*
 * Drives the running client through its window against a demo service started anew for each case,
 * and checks results on the screen and, where needed, by asking the service directly. A case signs
 * in, opens sections by name, types and clicks on named items, then polls until the expected state
 * shows, because the client's requests finish later. The external link opener is shared by the
 * whole process: init swaps in a recorder and cleanup puts the default back, which lets the
 * payment case follow the recorded address itself.
 */
#include "ExternalLink.h"
#include "ProgramDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Buying credit, a reseller's sub-customers and the password change in the running client against
// the demo service: what a person does and sees.
class AccountEndToEndTest : public QObject, public ProgramDriver {
    Q_OBJECT

    QStringList openedAddresses;
    // Read when the test object is built, before the first init replaces the opener, so it holds
    // the real one for cleanup to put back.
    ExternalLink::Opener defaultOpener = ExternalLink::opener;

    // Gives an empty string while the item is missing, so a polling comparison can keep trying
    // until it appears.
    QString text(const QString& name)
    {
        QQuickItem* item = topmost(name);
        return item ? item->property("text").toString() : QString();
    }

    // Returns once the shell page is up, so a case can open a section on its next line.
    void signedIn(const QString& email)
    {
        startClient();
        signIn(email);
        QVERIFY(waitForPage(Navigator::shellPage()));
    }

    // For lists whose rows repeat one item name: takes the last match, which the reseller case
    // relies on to reach the child it has just added.
    void clickLast(const QString& name)
    {
        QTRY_VERIFY(!findAll(name).isEmpty());
        QTest::qWait(200);
        // Looked up after the pause, not before it, so a row rebuilt in the meantime is not
        // clicked through an old pointer.
        QQuickItem* item = findAll(name).last();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

private slots:
    void init()
    {
        // The payment case expects exactly one address, so those of an earlier case must not
        // count.
        openedAddresses.clear();
        // The "browser": the address is recorded, and the test pays on the page itself.
        ExternalLink::opener = [this](QUrl url) -> QCoro::Task<bool> {
            openedAddresses.append(url.toString());
            co_return true;
        };
        startDemo();
    }
    void cleanup()
    {
        // Stopping comes first: a link opened while the client shuts down still reaches the
        // recorder, not the default opener.
        stopAll();
        ExternalLink::opener = defaultOpener;
    }

    void packageBoughtOnThePaymentPageGrowsTheBalanceAndTheLedger()
    {
        signedIn("admin@kalvento.test");
        openSection("balance");
        // The figure arrives after the section opens; reading it before it is above zero would
        // give a wrong starting point for the sum below.
        QTRY_VERIFY_WITH_TIMEOUT(availableCredit() > 0, 10000);
        const int before = availableCredit();

        openSection("payments");
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentsStart") && find("paymentsStart")->isVisible(), 10000);
        // Without invoice details, Start Payment leads to the invoice form.
        press("paymentsStart");
        QTRY_VERIFY_WITH_TIMEOUT(find("invoiceVkn") && find("invoiceVkn")->isVisible(), 10000);
        type("invoiceVkn", "1234567890");
        type("invoiceUnvan", "Uctan Uca Ltd");
        type("invoiceAdres", "Ataturk Cad. No 1 Istanbul");
        press("invoiceSave");
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentsStart") && find("paymentsStart")->isVisible(), 10000);

        // With the invoice details saved, the same button now opens the payment page.
        press("paymentsStart");
        QTRY_COMPARE_WITH_TIMEOUT(openedAddresses.size(), 1, 10000);
        const QUrl page(openedAddresses.first());
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));

        // The person presses Pay: the page's form action.
        const Answer shown = demo->callRaw("GET", page.path(), {}, {});
        QCOMPARE(shown.status, 200);
        // Captures the form's target up to and including its final /pay; action="/a/b/pay" would
        // give /a/b/pay, which is then posted to as it stands.
        const QRegularExpressionMatch action = QRegularExpression(QStringLiteral("action=\"([^\"]+/pay)\""))
                                                   .match(QString::fromUtf8(shown.body));
        QVERIFY2(action.hasMatch(), shown.body.constData());
        QCOMPARE(demo->callRaw("POST", action.captured(1), {}, {}).status, 200);

        // The test tells the client nothing about the payment; the client has to learn of it from
        // the service, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentsPaidBody") && find("paymentsPaidBody")->isVisible(), 20000);
        QVERIFY(text("paymentsPaidBody").contains(QStringLiteral("Başlangıç 1.000")));
        click("paymentsPaidClose");

        openSection("balance");
        // The package bought holds 1000 credits, so a balance of 500 would become 1500.
        QTRY_COMPARE_WITH_TIMEOUT(availableCredit(), before + 1000, 10000);
        QTRY_COMPARE(text("balanceRowDelta"), QStringLiteral("+1000 ") + qtTrId("cardBalanceUnit"));
    }

    void resellerOpensASubCustomerTransfersCreditAndReversesIt()
    {
        signedIn("reseller@kalvento.test");
        openSection("resellers");
        QTRY_VERIFY_WITH_TIMEOUT(
            find("resellerFigureAvailable") && find("resellerFigureAvailable")->isVisible(), 10000);

        click("resellerTabs_1");
        click("resellerOpenNew");
        type("childName", "Uctan Uca Eczane");
        type("childSlug", "uctan uca.eczane");
        // The field drops the space and the dot as they are typed: "uctan uca.eczane" becomes
        // "uctanucaeczane".
        QTRY_COMPARE(find("childSlug")->property("text").toString(), QStringLiteral("uctanucaeczane"));
        type("childAdminName", "Eczane Yonetici");
        // Typed in capitals on purpose: the login below uses the lower-case form and must still
        // find the account.
        type("childAdminEmail", "YENI@ECZANE.TEST");
        type("childAdminPassword", "Guclu-sifre-2026");
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(!find("childName") || !find("childName")->isVisible(), 10000);
        // The new administrator's password works; the privacy consent is still theirs to give.
        QCOMPARE(demo->login("yeni@eczane.test", "Guclu-sifre-2026").json.value("status").toString(),
                 QStringLiteral("kvkk_required"));

        click("resellerTabs_0");
        // Confirms that the new child is the last row, which the transfer click and the balance
        // checks below depend on.
        QTRY_COMPARE_WITH_TIMEOUT(findAll("resellerChildName").last()->property("text").toString(),
                                  QStringLiteral("Uctan Uca Eczane"), 10000);
        clickLast("resellerTransfer");
        type("transferAmount", "250");
        click("sheetSubmit");
        QTRY_VERIFY_WITH_TIMEOUT(!find("transferAmount") || !find("transferAmount")->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            findAll("resellerChildDetail").last()->property("text").toString().endsWith(": 250"), 10000);

        click("resellerTabs_2");
        QTRY_COMPARE_WITH_TIMEOUT(text("resellerTransferTitle"), QStringLiteral("+250  ·  Uctan Uca Eczane"),
                                  10000);
        QTest::qWait(300);
        QQuickItem* reverse = topmost("resellerReverse");
        QVERIFY(reverse);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          reverse->mapToScene(reverse->boundingRect().center()).toPoint());
        click("confirmAccept");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("resellerReverseDone"), 10000);
        // The reversal shows as a transfer of its own with the opposite sign, written with the
        // minus sign U+2212 and not a hyphen.
        QTRY_COMPARE_WITH_TIMEOUT(text("resellerTransferTitle"),
                                  QStringLiteral("\u2212250  ·  Uctan Uca Eczane"), 10000);
        // 250 given and 250 taken back leave the child with 0.
        click("resellerTabs_0");
        QTRY_VERIFY_WITH_TIMEOUT(
            findAll("resellerChildDetail").last()->property("text").toString().endsWith(": 0"), 10000);
    }

    // A profile rename confirms and shows in the drawer at once, without signing in again.
    void renamedProfileShowsInTheDrawer()
    {
        signedIn("admin@kalvento.test");
        const QString before = text("drawerUserName");
        QVERIFY(!before.isEmpty());
        openSection("settings");
        QTRY_VERIFY_WITH_TIMEOUT(find("profileName") && find("profileName")->isVisible(), 10000);
        // Typing adds to what the field holds, so the current name must be loaded first for the
        // result to be the old name plus " Yeni".
        QTRY_COMPARE(find("profileName")->property("text").toString(), before);
        type("profileName", " Yeni");
        press("profileSave");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("settingsProfileSaved"), 10000);
        QTRY_COMPARE(text("drawerUserName"), before + " Yeni");
        // Another section built afterwards greets the new name too.
        openSection("dashboard");
        QTRY_COMPARE(text("drawerUserName"), before + " Yeni");
    }

    void changedPasswordSignsIn()
    {
        signedIn("admin@kalvento.test");
        openSection("settings");
        click("settingsTabs_1");
        const QString newPassword = QStringLiteral("YeniSifre2026x");
        type("passwordCurrent", demoPassword);
        type("passwordNew", newPassword);
        type("passwordConfirm", newPassword);
        press("passwordSave");
        QTRY_COMPARE_WITH_TIMEOUT(services->snackBarHost()->text(), qtTrId("settingsPasswordSaved"), 10000);
        QCOMPARE(find("passwordNew")->property("text").toString(), QString());

        // A new start of the program, signed out: the new password opens the shell, the old one no more.
        ui.reset();
        services.reset();
        // Emptying the store removes the saved session, so the next start shows the login page.
        // The demo service keeps running and so still knows the changed password.
        store->values.clear();
        startClient();
        QVERIFY(waitForPage(Navigator::loginPage()));
        QCOMPARE(demo->login("admin@kalvento.test", demoPassword).status, 401);
        type("loginEmail", "admin@kalvento.test");
        type("loginPassword", newPassword);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(waitForPage(Navigator::shellPage()));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded, so it is
    // set ahead of the test run.
    QQuickStyle::setStyle("Material");
    AccountEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_account.moc"
