#include "FaultDriver.h"

#include <QGuiApplication>
#include <QQuickStyle>

using namespace kalvento;
using namespace kalvento::test;

// Sign-in, the two-factor step and the privacy consent while the service is slow, fails, drops the
// connection or limits the rate.
class SignInFaultsTest : public QObject, public FaultDriver {
    Q_OBJECT

    std::function<bool()> onPage(const QString& page)
    {
        return [this, page] { return services->navigator()->currentPage() == page; };
    }

    ActionCase login(const QString& email)
    {
        return {[this, email] {
                    QVERIFY(waitForPage(Navigator::loginPage()));
                    replaceText("loginEmail", email);
                    replaceText("loginPassword", demoPassword);
                },
                "loginSubmit",
                {"loginEmail", "loginPassword"},
                {},
                false,
                countdownTexts()};
    }

    void signOut()
    {
        services->sessionController()->logOut();
        QVERIFY(waitForPage(Navigator::loginPage()));
    }

private slots:
    void initTestCase()
    {
        startDemo();
        startClient();
    }
    // A row that failed half-way leaves no fault behind for the next.
    void init() { resetFaults(); }
    void cleanupTestCase() { finish(); }

    void twoFactorSignInSurvives_data() { addFaultRows(); }
    void twoFactorSignInSurvives()
    {
        QFETCH(QString, fault);
        const FaultRow row = faultRow(fault);
        ActionCase password = login("twofactor@kalvento.test");
        password.succeeded = onPage(Navigator::twoFactorPage());
        actionSurvives(row, password);
        if (QTest::currentTestFailed())
            return;

        const auto withFreshCode = [this] {
            // A code is good once, and a dropped answer may have used it: the next step brings a new one.
            demo->service().advanceClock(30000);
            replaceText("twoFactorCode", demo->currentCode());
            press("twoFactorSubmit");
        };
        // A dropped answer may have come after the service accepted the code and ended that sign-in
        // step; then only a new sign-in goes on, which the page offers. (Whether the code was taken
        // depends on where the clock stood, so the test does not rely on either.)
        const auto signInAgain = [this, withFreshCode] {
            press("twoFactorBack");
            QVERIFY(waitForPage(Navigator::loginPage()));
            replaceText("loginEmail", "twofactor@kalvento.test");
            replaceText("loginPassword", demoPassword);
            press("loginSubmit");
            QVERIFY(waitForPage(Navigator::twoFactorPage()));
            withFreshCode();
        };
        const std::function<void()> retry = row.name == u"dropped" ? std::function<void()>(signInAgain)
                                                                   : std::function<void()>(withFreshCode);
        actionSurvives(row, {[this] { replaceText("twoFactorCode", demo->currentCode()); },
                             "twoFactorSubmit",
                             {"twoFactorCode"},
                             onPage(Navigator::shellPage()),
                             false,
                             countdownTexts(),
                             retry});
        if (QTest::currentTestFailed())
            return;
        signOut();
    }

    void consentSurvives_data() { addFaultRows(); }
    void consentSurvives()
    {
        QFETCH(QString, fault);
        const FaultRow row = faultRow(fault);
        ActionCase password = login("consent@kalvento.test");
        password.fill();
        press("loginSubmit");
        QVERIFY(waitForPage(Navigator::kvkkConsentPage()));

        ActionCase consent{[this] {
                               if (!find("kvkkAccept")->property("checked").toBool())
                                   click("kvkkAccept");
                               QTRY_VERIFY(find("kvkkAccept")->property("checked").toBool());
                           },
                           "kvkkSubmit",
                           {},
                           onPage(Navigator::shellPage()),
                           false,
                           countdownTexts()};
        if (fault == "dropped") {
            // The answer that was lost used up the consent step, and the consent is recorded: the way
            // on is back to sign-in, which now lets the user through.
            consent.retry = [this, password] {
                press("kvkkBack");
                password.fill();
                press("loginSubmit");
            };
        }
        actionSurvives(row, consent);
        if (QTest::currentTestFailed())
            return;
        // A withdrawal is only a request to the operator: the test forgets the consent itself, so the
        // next row is asked again.
        demo->scalar("UPDATE users SET kvkk_consent_at = NULL WHERE email = 'consent@kalvento.test'");
        signOut();
    }

    // A stored session is checked against the service at every start; the splash offers Retry.
    void splashSurvives_data() { addFaultRows(); }
    void splashSurvives()
    {
        QFETCH(QString, fault);
        const FaultRow row = faultRow(fault);
        ui.reset();
        services.reset();
        store->values.clear();
        store->values.insert("kalvento_token", demo->signIn("admin@kalvento.test"));
        setFaults(row.switches);
        startClient();
        if (row.slow) {
            QTRY_VERIFY_WITH_TIMEOUT(loading(), 5000);
            QVERIFY(windowAnswers(false));
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(showsText(row.failureText), qPrintable(shownTexts().right(700)), 10000);
            QCOMPARE(services->navigator()->currentPage(), Navigator::splashPage());
            resetFaults();
            click("splashRetry");
        }
        resetFaults();
        QVERIFY(waitForPage(Navigator::shellPage()));
        // The dashboard's loads end before the next row replaces the client.
        QTRY_VERIFY_WITH_TIMEOUT(shows("dashboardCards"), 10000);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle("Material");
    SignInFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_faults_signin.moc"
