/*
 * Checks what ApiClient adds to requests on the way out, namely the bearer token and the language,
 * and how it reacts to answers by clearing the token, calling back and recording rate limits.
 * ApiFixture joins a client to an in-memory store and a scripted server and records the callbacks;
 * the tests put tokens straight into the store and then inspect the requests the server received.
 * A request marked with kSkipAuthExtra gets no stored token and sets off none of the session
 * reactions. A 401 ends the session only while the token it was sent with is still the stored one.
 */
#include "ApiFixture.h"
#include "ApiMessages.h"

#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// Taken from TokenStorage and not spelled out again, so the tests touch the same entries that the
// storage reads and clears.
const QString tokenKey = TokenStorage::tokenKey;
const QString expiryKey = TokenStorage::tokenExpiresAtKey;
} // namespace

// Each test builds its own store, server and client, so tokens, counters and rate limits do not
// carry over from one to the next.
class ApiInterceptorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApiMessages::setLocale("en"); }
    void requestHeaders_data();
    void requestHeaders();
    void languageChangeAppliesToNextRequest();
    void sessionEndingAnswers_data();
    void sessionEndingAnswers();
    void answerForReplacedTokenChangesNothing();
    void failingCallbackStillFailsTheCall();
    void rateLimitHeaders();
};

void ApiInterceptorsTest::requestHeaders_data()
{
    QTest::addColumn<QVariant>("storedToken");
    // An invalid variant leaves the entry or mark out altogether, which is a different case from
    // an empty token or a mark of false.
    QTest::addColumn<QVariant>("skipMark");
    QTest::addColumn<QByteArray>("ownAuthorization");
    QTest::addColumn<bool>("storeFails");
    QTest::addColumn<QByteArray>("expectedAuthorization"); // empty: no header

    const QVariant none;
    QTest::newRow("no token") << none << none << QByteArray() << false << QByteArray();
    // An empty token counts as none; otherwise a Bearer header without a token would be sent.
    QTest::newRow("empty token") << QVariant("") << none << QByteArray() << false << QByteArray();
    QTest::newRow("token") << QVariant("tok-A") << none << QByteArray() << false
                           << QByteArray("Bearer tok-A");
    QTest::newRow("skip mark") << QVariant("tok-A") << QVariant(true) << QByteArray() << false
                               << QByteArray();
    // The mark also keeps the client from replacing a header the caller has set, so a call can
    // carry a token other than the stored one.
    QTest::newRow("skip mark with own header")
        << QVariant("tok-A") << QVariant(true) << QByteArray("Bearer old") << false
        << QByteArray("Bearer old");
    // Only a boolean true counts as the mark. QVariant would convert this text to true, so
    // checking the value with toBool() alone would wrongly drop the token.
    QTest::newRow("mark other than true")
        << QVariant("tok-A") << QVariant("true") << QByteArray() << false << QByteArray("Bearer tok-A");
    QTest::newRow("mark false") << QVariant("tok-A") << QVariant(false) << QByteArray() << false
                                << QByteArray("Bearer tok-A");
    // A failing read does not stop the request; it goes out without a token.
    QTest::newRow("unreadable store") << QVariant("tok-A") << none << QByteArray() << true << QByteArray();
}

void ApiInterceptorsTest::requestHeaders()
{
    QFETCH(QVariant, storedToken);
    QFETCH(QVariant, skipMark);
    QFETCH(QByteArray, ownAuthorization);
    QFETCH(bool, storeFails);
    QFETCH(QByteArray, expectedAuthorization);

    ApiFixture fx;
    if (storedToken.isValid())
        fx.store->values.insert(tokenKey, storedToken.toString());
    fx.store->failReads = storeFails;
    fx.server.enqueue(ScriptedAnswer::json(200, QJsonObject{}));
    ApiRequest request = ApiRequest::get("/v1/auth/me");
    if (skipMark.isValid())
        request.extras.insert(kSkipAuthExtra, skipMark);
    if (!ownAuthorization.isEmpty())
        request.setHeader("Authorization", ownAuthorization);
    waitForTask(fx.client->send(request));

    const ReceivedRequest received = fx.server.lastRequest();
    // Presence is checked apart from the value, because header() gives empty bytes for a header
    // that was not sent, and a header sent empty would pass the next line alone.
    QCOMPARE(received.hasHeader("authorization"), !expectedAuthorization.isEmpty());
    QCOMPARE(received.header("authorization"), expectedAuthorization);
    QCOMPARE(received.header("accept"), QByteArray("application/json"));
    // The test sets no language, so tr is what a fresh fixture sends.
    QCOMPARE(received.header("accept-language"), QByteArray("tr"));
    // The mark is an instruction to the client and must not reach the server, neither as a header
    // nor within the user agent.
    QVERIFY(!received.hasHeader(kSkipAuthExtra));
    QVERIFY(!received.header("user-agent").contains(kSkipAuthExtra));
}

// The same client sends both requests, so the language has to be read for each one and not once
// when the client is built.
void ApiInterceptorsTest::languageChangeAppliesToNextRequest()
{
    ApiFixture fx;
    fx.server.on("GET", "/v1/balance", ScriptedAnswer::json(200, QJsonObject{}));
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    // The change runs as a task and must be finished before the second request is sent.
    waitForTask(fx.storage.setLocale("de"));
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    QCOMPARE(fx.server.requests().at(0).header("accept-language"), QByteArray("tr"));
    QCOMPARE(fx.server.requests().at(1).header("accept-language"), QByteArray("de"));
}

// A 401 clears the token and reports an ended session. A 403 that names a blocked account state
// reports that state and keeps the token. The remaining rows must cause neither.
void ApiInterceptorsTest::sessionEndingAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("skipMark");
    QTest::addColumn<bool>("removeFails");
    QTest::addColumn<bool>("tokenCleared");
    QTest::addColumn<int>("unauthorizedCalls");
    QTest::addColumn<QStringList>("blockedCodes");

    const QByteArray json = "application/json";
    QTest::newRow("401 current token")
        << 401 << json << QByteArray("{}") << false << false << true << 1 << QStringList();
    // The token stays because removing it fails, yet the callback still runs once, so the app
    // learns that the session is over.
    QTest::newRow("401 clearing fails")
        << 401 << json << QByteArray("{}") << false << true << false << 1 << QStringList();
    QTest::newRow("401 with skip mark")
        << 401 << json << QByteArray("{}") << true << false << false << 0 << QStringList();
    QTest::newRow("403 suspended") << 403 << json
                                   << QByteArray(R"({"status":"account_suspended","detail":"x"})") << false
                                   << false << false << 0 << QStringList{"account_suspended"};
    QTest::newRow("403 pending") << 403 << json << QByteArray(R"({"status":"pending_approval"})") << false
                                 << false << false << 0 << QStringList{"pending_approval"};
    QTest::newRow("403 suspended with skip mark")
        << 403 << json << QByteArray(R"({"status":"account_suspended"})") << true << false << false << 0
        << QStringList();
    QTest::newRow("403 plain") << 403 << json << QByteArray(R"({"message":"This action is unauthorized."})")
                               << false << false << false << 0 << QStringList();
    // Only the status member sets off the callback, although ApiException also accepts a code from
    // the code member.
    QTest::newRow("403 code only in code member")
        << 403 << json << QByteArray(R"({"code":"account_suspended"})") << false << false << false << 0
        << QStringList();
    // The code appears in the body, but plain text has no status member to read it from.
    QTest::newRow("403 not json") << 403 << QByteArray("text/plain") << QByteArray("account_suspended")
                                  << false << false << false << 0 << QStringList();
    // The same member that reports a blocked account with a 403 has no effect with a 500.
    QTest::newRow("500") << 500 << json << QByteArray(R"({"status":"account_suspended"})") << false << false
                         << false << 0 << QStringList();
}

void ApiInterceptorsTest::sessionEndingAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, skipMark);
    QFETCH(bool, removeFails);

    ApiFixture fx;
    fx.store->values.insert(tokenKey, "tok-A");
    // The expiry is stored beside the token because the two must be cleared together or kept
    // together.
    fx.store->values.insert(expiryKey, "2030-01-01T00:00:00.000Z");
    fx.store->failRemoves = removeFails;
    fx.server.on("GET", "/v1/panel/dashboard", ScriptedAnswer::raw(status, body, contentType));
    ApiRequest request = ApiRequest::get("/v1/panel/dashboard");
    // The mark stops the client from adding the token, so it is set by hand. It equals the stored
    // one, which proves that the mark, and not a differing token, prevents the reaction.
    if (skipMark) {
        request.extras.insert(kSkipAuthExtra, true);
        request.setHeader("Authorization", "Bearer tok-A");
    }
    const auto error = fx.failureOf(request);

    QVERIFY(error);
    QCOMPARE(error->status, status);
    QTEST(!fx.store->values.contains(tokenKey), "tokenCleared");
    QTEST(!fx.store->values.contains(expiryKey), "tokenCleared");
    QTEST(fx.unauthorizedCalls, "unauthorizedCalls");
    QTEST(fx.blockedCodes, "blockedCodes");
}

// A late refusal of tok-A must not sign out a user who already holds tok-B.
void ApiInterceptorsTest::answerForReplacedTokenChangesNothing()
{
    ApiFixture fx;
    fx.store->values.insert(tokenKey, "tok-A");
    ScriptedAnswer late = ScriptedAnswer::json(401, QJsonObject{});
    // The delay leaves time to swap the token after the request has arrived and before its answer
    // goes out.
    late.delay = std::chrono::milliseconds(300);
    fx.server.on("GET", "/v1/panel/dashboard", late);
    auto call = fx.client->send(ApiRequest::get("/v1/panel/dashboard"));
    // Without this wait the token might be swapped before the client reads it. The request would
    // then carry tok-B, and the case would not be tested.
    QVERIFY(waitUntil([&] { return !fx.server.requests().isEmpty(); }));
    // The user signed in again while the old request was on its way.
    fx.store->values.insert(tokenKey, "tok-B");
    const auto error = waitForFailure<ApiException>(std::move(call));

    QVERIFY(error);
    QCOMPARE(error->status, 401);
    QCOMPARE(fx.server.lastRequest().header("authorization"), QByteArray("Bearer tok-A"));
    QCOMPARE(fx.store->values.value(tokenKey), QStringLiteral("tok-B"));
    QCOMPARE(fx.unauthorizedCalls, 0);
}

// Both callbacks throw, yet the caller must still get the ApiException for the answer and not the
// callback's own error.
void ApiInterceptorsTest::failingCallbackStillFailsTheCall()
{
    // The store is shared with TokenStorage, so the test can go on changing its values while the
    // client uses them.
    auto store = std::make_shared<MemorySecureStore>();
    store->values.insert(tokenKey, "tok-A");
    TokenStorage storage(store);
    ScriptedServer server;
    QVERIFY(server.listen());
    ApiClient client(
        &storage, server.url(), [] { throw std::runtime_error("controller gone"); },
        [](QString) { throw std::runtime_error("controller gone"); });
    server.on("GET", "/a", ScriptedAnswer::json(401, QJsonObject{}));
    server.on("GET", "/b", ScriptedAnswer::json(403, QJsonObject{{"status", "account_suspended"}}));

    const auto unauthorized = waitForFailure<ApiException>(client.send(ApiRequest::get("/a")));
    QVERIFY(unauthorized);
    QCOMPARE(unauthorized->detail, ApiMessages::text("sessionExpired"));
    // The 401 may have cleared the token, so it is stored again and both calls start from the same
    // state.
    store->values.insert(tokenKey, "tok-A");
    const auto blocked = waitForFailure<ApiException>(client.send(ApiRequest::get("/b")));
    QVERIFY(blocked);
    QVERIFY(blocked->isAccountBlocked());
}

// The queued answers are used up in order, one for each request, and info() is read after each to
// see what that answer left behind.
void ApiInterceptorsTest::rateLimitHeaders()
{
    ApiFixture fx;
    QCOMPARE(fx.client->rateLimit().info().toString(),
             QStringLiteral("RateLimit(limit:null remaining:null reset:null retryAfter:null)"));

    // A failed answer is recorded too: the 429 gives remaining 0 and retryAfter 20, and the
    // numbers it does not mention stay null.
    fx.server.enqueue(
        ScriptedAnswer::json(429, QJsonObject{}, {{"Retry-After", "20"}, {"X-RateLimit-Remaining", "0"}}));
    // Header names match in lower case as well, and the spaces around 59 do no harm. The word soon
    // is no number, so retryAfter becomes null and does not keep the earlier 20.
    fx.server.enqueue(ScriptedAnswer::json(200, QJsonObject{},
                                           {{"x-ratelimit-limit", "60"},
                                            {"x-ratelimit-remaining", " 59 "},
                                            {"x-ratelimit-reset", "1741000000"},
                                            {"retry-after", "soon"}}));
    fx.server.enqueue(ScriptedAnswer::json(200, QJsonObject{}));

    QVERIFY(fx.failureOf(ApiRequest::get("/v1/balance")));
    QCOMPARE(fx.client->rateLimit().info().toString(),
             QStringLiteral("RateLimit(limit:null remaining:0 reset:null retryAfter:20)"));
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    QCOMPARE(fx.client->rateLimit().info().toString(),
             QStringLiteral("RateLimit(limit:60 remaining:59 reset:1741000000 retryAfter:null)"));
    // An answer without the headers resets every number.
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    QCOMPARE(fx.client->rateLimit().info(), RateLimitInfo());
}

QTEST_GUILESS_MAIN(ApiInterceptorsTest)
#include "tst_api_interceptors.moc"
