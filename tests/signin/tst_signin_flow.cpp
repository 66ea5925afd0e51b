/*
 * Drives the login, two-factor, consent and splash controllers as their screens would, and checks
 * what they send, what they store and where they lead. A controller needs setServices() before
 * anything else. Answers arrive later through the event loop, so the tests wait on the navigator
 * or on the controller's own state. One step hands over to the next through the arguments of a
 * navigation, such as challengeToken, consentToken or notice. No screen is loaded here, so the
 * tests pass these values on themselves.
 */
#include "ApiMessages.h"
#include "KvkkConsentController.h"
#include "LoginController.h"
#include "Navigator.h"
#include "SessionController.h"
#include "SignInFixture.h"
#include "SplashController.h"
#include "TokenStorage.h"
#include "TwoFactorController.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The sign-in steps, driven through their screen controllers against a scripted service.
class SignInFlowTest : public QObject {
    Q_OBJECT

    static QJsonObject tokenAnswer(const QString& token)
    {
        // The spaces are deliberate: the tests expect the bare token in the store and in the
        // header, so the sign-in has to trim it.
        return {{"access_token", " " + token + " "}, {"expires_at", "2099-01-01T00:00:00Z"}};
    }

private slots:
    // The locale is set through a static call, so it is fixed before each test instead of carrying
    // over from the last one.
    void init() { ApiMessages::setLocale("en"); }

    // A session for this run only: the sign-in's token and the language chosen before live in memory;
    // the store that stands for the keyring is never touched again.
    void runOnlySessionNeverReachesTheStore()
    {
        ClientFixture f("de");
        f.server.on("POST", "/v1/auth/login", ScriptedAnswer::json(200, tokenAnswer("tok")));
        f.server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, SignInFixture::user()));
        // Counts are compared rather than contents, since a token written and then removed again
        // would leave no trace in the values. They are taken here so that whatever the fixture did
        // while starting does not count.
        const int writesBefore = f.store->writeCount;
        const int removesBefore = f.store->removeCount;
        // Has to come before the sign-in, which would otherwise save its token in the store.
        f.services->keepSessionInMemory();
        QVERIFY(f.services->sessionInMemory());
        LoginController login;
        login.setServices(f.services.get());

        login.submit("ayse@demo.test", "pw");

        QVERIFY(waitUntil([&] { return f.services->navigator()->currentPage() == Navigator::shellPage(); }));
        QCOMPARE(waitForTask(f.services->tokenStorage()->getToken()), std::optional<QString>("tok"));
        const ReceivedRequest me = f.requestsTo("/v1/auth/me").value(0);
        QCOMPARE(me.header("authorization"), QByteArray("Bearer tok"));
        // The language the fixture was started with must survive the switch to memory.
        QCOMPARE(me.header("accept-language"), QByteArray("de"));
        QCOMPARE(f.store->writeCount, writesBefore);
        QCOMPARE(f.store->removeCount, removesBefore);
        QVERIFY(!f.store->values.contains("kalvento_token"));
    }

    void passwordStepOpensShell()
    {
        SignInFixture f;
        f.server.on("POST", "/v1/auth/login", ScriptedAnswer::json(200, tokenAnswer("tok")));
        f.server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, SignInFixture::user()));
        LoginController login;
        login.setServices(f.services.get());

        // The email is trimmed, but the password is sent as typed, because spaces may be part of
        // it.
        login.submit("  ayse@demo.test ", " pass word ");

        QVERIFY(waitUntil([&] { return f.services->navigator()->currentPage() == Navigator::shellPage(); }));
        const QJsonObject sent = f.server.requests().first().json().toObject();
        QCOMPARE(sent.value("email").toString(), QString("ayse@demo.test"));
        QCOMPARE(sent.value("password").toString(), QString(" pass word "));
        QCOMPARE(sent.value("device_name").toString(), QString("Kalvento Linux"));
        QCOMPARE(f.store->values.value("kalvento_token"), QString("tok"));
        // The expiry is not stored as received: "2099-01-01T00:00:00Z" is saved with milliseconds.
        QCOMPARE(f.store->values.value("kalvento_token_expires_at"), QString("2099-01-01T00:00:00.000Z"));
        // The last request is the question who signed in, and it already carries the new token.
        QCOMPARE(f.server.lastRequest().header("authorization"), QByteArray("Bearer tok"));
        QVERIFY(f.services->sessionController()->isActive());
    }

    void twoFactorThenConsentThenShell()
    {
        SignInFixture f;
        // An answer with a challenge token instead of an access token leads to the two-factor
        // page.
        f.server.on("POST", "/v1/auth/login",
                    ScriptedAnswer::json(200, QJsonObject{{"challenge_token", "ch1"}}));
        // This 422 is a step and not a failure: its status asks for consent, and its token
        // identifies the sign-in to continue.
        f.server.on(
            "POST", "/v1/auth/two-factor/challenge",
            ScriptedAnswer::json(422, QJsonObject{{"status", "kvkk_required"}, {"consent_token", "ct1"}}));
        f.server.on("POST", "/v1/auth/kvkk-consent", ScriptedAnswer::json(200, tokenAnswer("tok2")));
        f.server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, SignInFixture::user()));
        // In each recorded signal, argument 0 is the page and argument 1 the map of values for it.
        QSignalSpy top(f.services->navigator(), &Navigator::replaceTopRequested);

        LoginController login;
        login.setServices(f.services.get());
        login.submit("ayse@demo.test", "pw");
        QVERIFY(waitUntil([&] { return top.size() == 1; }));
        QCOMPARE(top.at(0).at(0).toString(), Navigator::twoFactorPage());
        QCOMPARE(top.at(0).at(1).toMap().value("challengeToken").toString(), QString("ch1"));

        TwoFactorController twoFactor;
        twoFactor.setServices(f.services.get());
        twoFactor.setChallengeToken("ch1");
        // Six characters, but one is a letter, so the code is refused on the spot. The challenge
        // found at index 1 below shows that nothing was sent for it.
        twoFactor.submit("12a456");
        QCOMPARE(twoFactor.error(), ApiMessages::text("twoFactorInvalidCode"));
        // Spaces inside the code go as well as those around it, so "123456" is sent.
        twoFactor.submit(" 123 456 ");
        QVERIFY(waitUntil([&] { return top.size() == 2; }));
        QCOMPARE(top.at(1).at(0).toString(), Navigator::kvkkConsentPage());
        // Index 0 is the login, 1 the challenge and 2 the consent.
        const QJsonObject challenge = f.server.requests().at(1).json().toObject();
        QCOMPARE(challenge, (QJsonObject{{"challenge_token", "ch1"}, {"code", "123456"}}));

        KvkkConsentController consent;
        consent.setServices(f.services.get());
        // Taken from the navigation's values, as the consent page would receive it.
        consent.setConsentToken(top.at(1).at(1).toMap().value("consentToken").toString());
        consent.submit();
        QCOMPARE(f.server.requests().size(), 2); // not ticked: nothing sent
        consent.setAccepted(true);
        consent.submit();
        QVERIFY(waitUntil([&] { return f.services->navigator()->currentPage() == Navigator::shellPage(); }));
        QCOMPARE(f.server.requests().at(2).json().toObject().value("consent_token").toString(),
                 QString("ct1"));
        QCOMPARE(f.store->values.value("kalvento_token"), QString("tok2"));
    }

    void blockedTenantIsRefusedAndTokenRevoked()
    {
        SignInFixture f;
        f.server.on("POST", "/v1/auth/login", ScriptedAnswer::json(200, tokenAnswer("tok")));
        // The password is accepted and a token issued. Only this answer reveals that the tenant is
        // suspended.
        f.server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, SignInFixture::user("suspended")));
        f.server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        LoginController login;
        login.setServices(f.services.get());

        login.submit("ayse@demo.test", "pw");

        QVERIFY(waitUntil([&] { return !login.busy() && login.notice() == QLatin1String("suspended"); }));
        // The refusal is shown as a notice, so the error stays empty.
        QCOMPARE(login.error(), QString());
        QCOMPARE(login.noticeText(), ApiMessages::text("accountSuspended"));
        QVERIFY(!f.store->values.contains("kalvento_token"));
        // The token was issued but will not be used, so it is revoked as well as kept out of the
        // store.
        QVERIFY(waitUntil([&] { return f.logoutAuthorizations() == QList<QByteArray>{"Bearer tok"}; }));
        // No navigation happened: the user stays on the login step.
        QVERIFY(f.services->navigator()->currentPage().isEmpty());
    }

    void storageFailureShowsStorageText()
    {
        SignInFixture f;
        // The service accepts the login, but the token cannot be saved.
        f.store->failWrites = true;
        f.server.on("POST", "/v1/auth/login", ScriptedAnswer::json(200, tokenAnswer("tok")));
        f.server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        LoginController login;
        login.setServices(f.services.get());

        login.submit("ayse@demo.test", "pw");

        QVERIFY(waitUntil([&] { return !login.busy() && !login.error().isEmpty(); }));
        QCOMPARE(login.error(), ApiMessages::text("signInStorageFailed"));
        // Saving the token comes before asking who signed in, so that request is never made.
        QCOMPARE(f.countRequests("GET", "/v1/auth/me"), 0);
    }

    void whoAmIFailureInTwoFactorGoesBackInterruptedWithTokenQueued()
    {
        SignInFixture f;
        f.server.on("POST", "/v1/auth/two-factor/challenge", ScriptedAnswer::json(200, tokenAnswer("tok")));
        ScriptedAnswer dropped;
        // Used for two requests: the first drop breaks off the sign-in, the second leaves the
        // token unrevoked and therefore queued.
        dropped.closeWithoutAnswer = true;
        f.server.on("GET", "/v1/auth/me", dropped);
        f.server.on("POST", "/v1/auth/logout", dropped);
        QSignalSpy all(f.services->navigator(), &Navigator::replaceAllRequested);
        TwoFactorController twoFactor;
        twoFactor.setServices(f.services.get());
        twoFactor.setChallengeToken("ch");
        // Switches from the authenticator code to a recovery code. The body then carries
        // recovery_code instead of code, with the outer spaces trimmed.
        twoFactor.toggleMode();

        twoFactor.submit("  recovery-1  ");

        QVERIFY(waitUntil([&] { return all.size() == 1; }));
        QCOMPARE(all.first().at(1).toMap().value("notice").toString(), QString("interrupted"));
        QCOMPARE(f.server.requests().first().json().toObject(),
                 (QJsonObject{{"challenge_token", "ch"}, {"recovery_code", "recovery-1"}}));
        QVERIFY(!f.store->values.contains("kalvento_token"));
        // The revocation fails only after its own request, which may be later than the navigation,
        // hence the wait.
        QVERIFY(waitUntil([&] { return f.store->values.value("kalvento_pending_revokes") == R"(["tok"])"; }));
    }

    void rateLimitedLoginCountsDown()
    {
        SignInFixture f;
        f.server.on("POST", "/v1/auth/login",
                    ScriptedAnswer::json(429, QJsonObject{{"detail", "slow down"}}, {{"retry-after", "45"}}));
        LoginController login;
        login.setServices(f.services.get());

        login.submit("ayse@demo.test", "pw");

        // The wait comes from the retry-after header and is counted in seconds.
        QVERIFY(waitUntil([&] { return login.secondsLeft() == 45; }));
        QCOMPARE(login.error(), ApiMessages::text("apiErrorTooManyRequests"));
        // Ignored while the countdown runs. The short wait after it gives a stray request time to
        // arrive, and the count must still be 1.
        login.submit("ayse@demo.test", "pw");
        QTest::qWait(50);
        QCOMPARE(f.countRequests("POST", "/v1/auth/login"), 1);
    }

    void consentRefusedTokenLocksTheStep()
    {
        SignInFixture f;
        f.server.on("POST", "/v1/auth/kvkk-consent", ScriptedAnswer::json(401, QJsonObject{}));
        KvkkConsentController consent;
        consent.setServices(f.services.get());
        consent.setConsentToken("ct");
        // The box is ticked, so at the end only the refused token can be what keeps canSubmit()
        // false.
        consent.setAccepted(true);

        consent.submit();

        QVERIFY(waitUntil([&] { return consent.expired(); }));
        QCOMPARE(consent.error(), ApiMessages::text("kvkkConsentExpired"));
        QVERIFY(!consent.canSubmit());
    }

    void blankEmailSendsNothing()
    {
        SignInFixture f;
        LoginController login;
        login.setServices(f.services.get());
        // Only spaces, so nothing is left after trimming. The error is set within the call, before
        // any event loop turn.
        login.submit("   ", "pw");
        QCOMPARE(login.error(), ApiMessages::text("loginGenericError"));
        QTest::qWait(20);
        QVERIFY(f.server.requests().isEmpty());
    }

    void splashDecisions_data()
    {
        // An empty token or expiry means that the entry is not put into the store at all. meCalls
        // tells whether the decision needed the service.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("meStatus");
        QTest::addColumn<QString>("tenantStatus");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("meCalls");
        QTest::newRow("no token") << ""
                                  << "" << 200 << "active" << Navigator::loginPage() << "" << 0;
        // The stored date alone decides, so the service is not asked.
        QTest::newRow("expired") << "t"
                                 << "2001-01-01T00:00:00.000Z" << 200 << "active" << Navigator::loginPage()
                                 << "expired" << 0;
        // A token without a stored expiry is not taken as expired. The service decides.
        QTest::newRow("valid") << "t"
                               << "" << 200 << "active" << Navigator::shellPage() << "" << 1;
        QTest::newRow("pending tenant")
            << "t"
            << "" << 200 << "pending_approval" << Navigator::loginPage() << "pendingApproval" << 1;
        // The user sees the same notice as for a date that has passed, but here it takes one
        // request to find out.
        QTest::newRow("rejected token") << "t"
                                        << "" << 401 << "active" << Navigator::loginPage() << "expired" << 1;
    }

    void splashDecisions()
    {
        QFETCH(QString, token);
        QFETCH(QString, expiry);
        QFETCH(int, meStatus);
        QFETCH(QString, tenantStatus);
        QFETCH(QString, page);
        QFETCH(QString, notice);
        QFETCH(int, meCalls);
        SignInFixture f;
        if (!token.isEmpty())
            f.store->values.insert("kalvento_token", token);
        if (!expiry.isEmpty())
            f.store->values.insert("kalvento_token_expires_at", expiry);
        f.server.on("GET", "/v1/auth/me", ScriptedAnswer::json(meStatus, SignInFixture::user(tenantStatus)));
        f.server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        QSignalSpy top(f.services->navigator(), &Navigator::replaceTopRequested);
        QSignalSpy all(f.services->navigator(), &Navigator::replaceAllRequested);
        SplashController splash;
        splash.setServices(f.services.get());

        splash.decide();

        // The splash may replace the top page or all pages, depending on the outcome. The sum must
        // be 1, so exactly one navigation is expected whichever way it goes.
        QVERIFY(waitUntil([&] { return top.size() + all.size() == 1; }));
        QCOMPARE(f.services->navigator()->currentPage(), page);
        // Both signals carry the page and its values in the same places, so the one that fired can
        // be read alike.
        const auto& args = top.isEmpty() ? all.first() : top.first();
        QCOMPARE(args.at(1).toMap().value("notice").toString(), notice);
        QCOMPARE(f.countRequests("GET", "/v1/auth/me"), meCalls);
    }

    void splashShowsMaintenanceThenRetries()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_token", "t");
        // The answers are used in order: the first decide() gets the 503, the second the user.
        f.server.enqueue(ScriptedAnswer::json(503, QJsonObject{{"title", "Service Unavailable"}}));
        f.server.enqueue(ScriptedAnswer::json(200, SignInFixture::user()));
        SplashController splash;
        splash.setServices(f.services.get());

        splash.decide();
        QVERIFY(waitUntil([&] { return !splash.error().isEmpty(); }));
        QCOMPARE(splash.error(), ApiMessages::text("apiErrorMaintenance"));
        // A 503 says nothing about the token, so it has to stay for the retry.
        QCOMPARE(f.store->values.value("kalvento_token"), QString("t"));

        // The same controller can decide again after an error, as a retry does.
        splash.decide();
        QVERIFY(waitUntil([&] { return f.services->navigator()->currentPage() == Navigator::shellPage(); }));
    }
};

QTEST_GUILESS_MAIN(SignInFlowTest)
#include "tst_signin_flow.moc"
