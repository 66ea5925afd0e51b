/*
 * Checks how SessionController ends a session: the local part (token removed, login page shown)
 * and the revocation of the token at the service. Most tests put a token into the fixture's store,
 * mark the session active, trigger the end and then look at the store, the navigator and the
 * log-out requests. Revocation may still be running when the local part is done, so it is polled
 * for. Tokens whose revocation should be tried again are kept in the store as a JSON array under
 * kalvento_pending_revokes.
 */
#include "ApiClient.h"
#include "Navigator.h"
#include "SessionController.h"
#include "SignInFixture.h"
#include "TokenStorage.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// Ending sessions: sign-out, 401 and blocked answers, and the revocation queue.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void signOutClearsRevokesAndShowsLogin()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_token", "old-token");
        f.server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        f.services->snackBarHost()->showError("left over");
        auto* session = f.services->sessionController();
        session->markActive();

        waitForTask(session->signOut());

        QVERIFY(!session->isActive());
        QVERIFY(!f.store->values.contains("kalvento_token"));
        QCOMPARE(f.services->navigator()->currentPage(), Navigator::loginPage());
        QVERIFY(!f.services->snackBarHost()->visible());
        // A screen that was closing during the switch still raises its error; the next frame clears it.
        f.services->snackBarHost()->showError("late failure");
        f.services->navigator()->frameDrawn();
        QVERIFY(!f.services->snackBarHost()->visible());
        // The sign-out task may finish before the revocation arrives. The header shows that the
        // token was read before it was removed from the store.
        QVERIFY(waitUntil([&] { return f.logoutAuthorizations().size() == 1; }));
        QCOMPARE(f.logoutAuthorizations().first(), QByteArray("Bearer old-token"));
        QVERIFY(!f.store->values.contains("kalvento_pending_revokes"));
    }

    void revocationQueuedOnlyForTransientFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("dropConnection");
        QTest::addColumn<bool>("queued");
        // With 401 or 404 there is nothing left to revoke. The other rows say nothing about the
        // token itself, so it has to be kept for another try.
        QTest::newRow("401 gone") << 401 << false << false;
        QTest::newRow("404 gone") << 404 << false << false;
        QTest::newRow("429 busy") << 429 << false << true;
        QTest::newRow("408 timeout") << 408 << false << true;
        QTest::newRow("503 maintenance") << 503 << false << true;
        // With the connection dropped no status is sent, so 0 only fills the column.
        QTest::newRow("offline") << 0 << true << true;
    }

    void revocationQueuedOnlyForTransientFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, dropConnection);
        QFETCH(bool, queued);
        SignInFixture f;
        ScriptedAnswer answer = ScriptedAnswer::empty(status);
        answer.closeWithoutAnswer = dropConnection;
        f.server.on("POST", "/v1/auth/logout", answer);

        // The task covers both the attempt and the queueing, so the store can be read right after
        // it.
        waitForTask(f.services->sessionController()->revokeInBackground("t1"));

        QCOMPARE(f.store->values.value("kalvento_pending_revokes"),
                 queued ? QString(R"(["t1"])") : QString());
    }

    void simultaneousUnauthorizedAnswersNavigateOnce()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_token", "live");
        f.server.on("GET", "/v1/panel/ping",
                    ScriptedAnswer::json(401, QJsonObject{{"title", "Unauthenticated"}}));
        // Needed because an inactive session ignores such reports, as
        // inactiveSessionIgnoresReports() checks.
        f.services->sessionController()->markActive();
        int failures = 0;
        for (int i = 0; i < 20; ++i) {
            // The lambda object is gone once this statement ends, while its coroutine goes on. So
            // it captures nothing and takes what it needs as parameters, which live in the
            // coroutine's frame. The 20 calls start without waiting for one another.
            [](ApiClient* client, int* failures) -> QCoro::Task<void> {
                try {
                    co_await client->send(ApiRequest::get("/v1/panel/ping"));
                } catch (const ApiException&) {
                    ++*failures;
                }
            }(f.services->apiClient(), &failures);
        }
        QVERIFY(waitUntil([&] { return failures == 20; }));
        // Time for a second navigation to show up, if there were one.
        QTest::qWait(50);
        QCOMPARE(f.services->navigator()->replaceAllCount(), 1);
        // The service has already refused this token, so a log-out request would be pointless.
        QCOMPARE(f.countRequests("POST", "/v1/auth/logout"), 0);
        QVERIFY(!f.store->values.contains("kalvento_token"));
    }

    void blockedAccountDuringSessionShowsNoticeAndRevokes()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_token", "live");
        f.server.on("GET", "/v1/balance",
                    ScriptedAnswer::json(403, QJsonObject{{"status", "pending_approval"}}));
        f.server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        f.services->sessionController()->markActive();
        // Set up before the request, so that the navigation cannot be missed.
        QSignalSpy pages(f.services->navigator(), &Navigator::replaceAllRequested);

        // The caller still gets its exception. The notice and the navigation come in addition to
        // it.
        QVERIFY(waitForFailure<ApiException>(f.services->apiClient()->send(ApiRequest::get("/v1/balance"))));

        QVERIFY(waitUntil([&] { return pages.size() == 1; }));
        QCOMPARE(pages.first().at(1).toMap().value("notice").toString(), QString("pendingApproval"));
        // Unlike a 401, the 403 does not refuse the token itself, so the token is revoked.
        QVERIFY(waitUntil([&] { return f.logoutAuthorizations() == QList<QByteArray>{"Bearer live"}; }));
    }

    void queuePassKeepsOnlyTransientFailures()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_pending_revokes", R"(["first","second"])");
        // Queued answers are used in order: "first" gets the 500 and stays in the queue, "second"
        // gets the 200 and leaves it.
        f.server.enqueue(ScriptedAnswer::empty(500));
        f.server.enqueue(ScriptedAnswer::empty(200));

        waitForTask(f.services->sessionController()->retryPendingRevokes());

        QCOMPARE(f.logoutAuthorizations(), (QList<QByteArray>{"Bearer first", "Bearer second"}));
        QCOMPARE(f.store->values.value("kalvento_pending_revokes"), QString(R"(["first"])"));
    }

    void servicesGoneWhileACallWaits()
    {
        SignInFixture f;
        f.store->values.insert("kalvento_token", "live");
        ScriptedAnswer never;
        never.neverAnswer = true;
        f.server.on("GET", "/v1/balance", never);
        // 0 means the call never came back, 1 that it was answered, 2 that it failed. It is shared
        // because the coroutine may still hold it after the services are gone.
        auto outcome = std::make_shared<int>(0);
        [](ApiClient* client, std::shared_ptr<int> outcome) -> QCoro::Task<void> {
            try {
                co_await client->send(ApiRequest::get("/v1/balance"));
                *outcome = 1;
            } catch (...) {
                *outcome = 2;
            }
        }(f.services->apiClient(), outcome);
        // The services may go only once the request has reached the server, or no call would be
        // waiting.
        QVERIFY(waitUntil([&] { return f.server.requests().size() == 1; }));
        f.services.reset();
        QTest::qWait(100);
        // Both an exception and no resumption at all are acceptable here, but not a success.
        QVERIFY(*outcome != 1);
    }

    void inactiveSessionIgnoresReports()
    {
        SignInFixture f;
        // markActive() was not called, so neither report may navigate.
        waitForTask(f.services->sessionController()->handleUnauthorized());
        waitForTask(f.services->sessionController()->handleAccountBlocked("account_suspended"));
        QCOMPARE(f.services->navigator()->replaceAllCount(), 0);
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
