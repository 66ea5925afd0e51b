/*
 * Starts the program's services several times in a row against two scripted services, to check
 * that tokens and pending revocations stay with the service that issued them. start() builds a
 * fresh AppServices and lets the splash controller choose the first page, and signIn() and
 * signOutAndRevoke() then act on that run. The secure store is created once per test and handed to
 * every run, so what one run saves is there for the next. The requests recorded by each server
 * show which tokens it was sent.
 */
#include "AppServices.h"
#include "LoginController.h"
#include "MemorySecureStore.h"
#include "Navigator.h"
#include "ScriptedServer.h"
#include "SessionController.h"
#include "SignInFixture.h"
#include "SplashController.h"
#include "TestSupport.h"

#include <QJsonObject>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// A service of its own on this computer, answering what signing in and the start-up check need.
struct Service {
    ScriptedServer server;
    QString token;

    explicit Service(QString issued) : token(std::move(issued))
    {
        // QVERIFY would only return from this constructor and let the test go on without a server.
        if (!server.listen())
            qFatal("scripted server did not start");
        // Uses the member, since the parameter has been moved from by now.
        server.on("POST", "/v1/auth/login",
                  ScriptedAnswer::json(
                      200, QJsonObject{{"access_token", token}, {"expires_at", "2099-01-01T00:00:00Z"}}));
        server.on("GET", "/v1/auth/me", ScriptedAnswer::json(200, SignInFixture::user()));
    }

    // Gives entries such as "/v1/auth/me Bearer other-token". Requests without the header, like
    // the login itself, are left out.
    QList<QByteArray> authorizations() const
    {
        QList<QByteArray> found;
        for (const ReceivedRequest& request : server.requests())
            if (request.hasHeader("authorization"))
                found.append(request.path.toUtf8() + ' ' + request.header("authorization"));
        return found;
    }

    int logouts() const
    {
        int n = 0;
        for (const ReceivedRequest& request : server.requests())
            n += request.path == u"/v1/auth/logout";
        return n;
    }
};
} // namespace

// One keyring, two services started in turn (the build's own one and another given by --service-url):
// each run sees only the session of the service it talks to.
class SessionServicesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<MemorySecureStore> store;
    std::unique_ptr<Service> own;
    std::unique_ptr<Service> other;
    std::unique_ptr<AppServices> services;

    // A program start against `service`, as far as the first page after the splash screen.
    QString start(Service& service)
    {
        // Without this the new services would be built while the old ones are still alive, and two
        // runs would share the store.
        services.reset();
        // The factory holds its own reference to the store, so each run opens the same one. The
        // last field is the address of `own` in every run, so a start against `other` differs from
        // it.
        services =
            std::make_unique<AppServices>(AppConfig{ServiceEndpoints::withServiceRoot(service.server.url()),
                                                    [s = store] { return s; },
                                                    {},
                                                    own->server.url()});
        SplashController splash;
        splash.setServices(services.get());
        splash.decide();
        // On a timeout the text returned matches no page, so the caller's comparison fails and
        // prints it.
        if (!waitUntil([&] { return !services->navigator()->currentPage().isEmpty(); }))
            return QStringLiteral("<no page>");
        return services->navigator()->currentPage();
    }

    // Returns the result instead of checking it here, because a failed QVERIFY would only leave
    // this helper.
    bool signIn()
    {
        LoginController login;
        login.setServices(services.get());
        login.submit("ayse@demo.test", "pw");
        return waitUntil([&] { return services->navigator()->currentPage() == Navigator::shellPage(); });
    }

    // The log-out's steps, waiting for the revocation too, so that the next start does not cut it off.
    void signOutAndRevoke(const QString& token)
    {
        // Sends no log-out request with these arguments: revocationWaitsForItsOwnService() counts
        // a single one for the whole helper, from the next line.
        waitForTask(services->sessionController()->signOut(std::nullopt, false));
        waitForTask(services->sessionController()->revokeInBackground(token));
    }

private slots:
    void init()
    {
        store = std::make_shared<MemorySecureStore>();
        own = std::make_unique<Service>("own-token");
        other = std::make_unique<Service>("other-token");
    }

    void cleanup()
    {
        // The services talk to both servers, so they go first.
        services.reset();
        own.reset();
        other.reset();
    }

    void eachServiceKeepsItsOwnSession()
    {
        QCOMPARE(start(*own), Navigator::loginPage());
        QVERIFY(signIn());
        QCOMPARE(store->values.value("kalvento_token"), QString("own-token"));

        QCOMPARE(start(*other), Navigator::loginPage());
        // The store holds own's token at this point, yet no request to the other service may carry
        // any token.
        QCOMPARE(other->authorizations(), QList<QByteArray>());
        QVERIFY(signIn());

        // Signing in to the other service has not overwritten this session, so the start goes
        // straight to the shell.
        QCOMPARE(start(*own), Navigator::shellPage());
        QCOMPARE(own->server.lastRequest().header("authorization"), QByteArray("Bearer own-token"));
        QCOMPARE(start(*other), Navigator::shellPage());
        QCOMPARE(other->server.lastRequest().header("authorization"), QByteArray("Bearer other-token"));
        // Neither token ever went to the other service.
        for (const QByteArray& sent : other->authorizations())
            QVERIFY2(!sent.contains("own-token"), sent.constData());
        for (const QByteArray& sent : own->authorizations())
            QVERIFY2(!sent.contains("other-token"), sent.constData());
    }

    void revocationWaitsForItsOwnService()
    {
        QCOMPARE(start(*own), Navigator::loginPage());
        QVERIFY(signIn());
        // A 503 leaves the revocation open, so the token is queued.
        own->server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(503));
        signOutAndRevoke("own-token");
        QCOMPARE(store->values.value("kalvento_pending_revokes"), QString(R"(["own-token"])"));

        // A 401 settles the revocation of other-token, so the queue may hold only own-token
        // afterwards.
        other->server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(401));
        QCOMPARE(start(*other), Navigator::loginPage());
        QVERIFY(signIn());
        signOutAndRevoke("other-token");
        QCOMPARE(other->logouts(), 1);
        // This start finds own-token in the queue but must neither send it here nor drop it.
        QCOMPARE(start(*other), Navigator::loginPage());
        QCOMPARE(other->authorizations(),
                 (QList<QByteArray>{"/v1/auth/me Bearer other-token", "/v1/auth/logout Bearer other-token"}));
        QCOMPARE(store->values.value("kalvento_pending_revokes"), QString(R"(["own-token"])"));

        own->server.on("POST", "/v1/auth/logout", ScriptedAnswer::empty(204));
        QCOMPARE(start(*own), Navigator::loginPage());
        // The start retries the queue by itself and in the background, so the entry goes some time
        // after the page is shown.
        QVERIFY(waitUntil([&] { return !store->values.contains("kalvento_pending_revokes"); }));
        QCOMPARE(own->server.lastRequest().header("authorization"), QByteArray("Bearer own-token"));
        // The attempt answered with 503 and the retry answered with 204.
        QCOMPARE(own->logouts(), 2);
    }
};

QTEST_GUILESS_MAIN(SessionServicesTest)
#include "tst_session_services.moc"
