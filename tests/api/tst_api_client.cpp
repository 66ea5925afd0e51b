/*
 * Exercises ApiClient end to end against a scripted HTTP server on this machine, and checks the
 * address rules of ServiceEndpoints without any network. A request test scripts an answer on the
 * server, sends through the client, waits for the task, then compares what the server recorded
 * with what the caller asked for. A case builds its own ApiFixture, so recorded requests, open
 * connections and changed limits do not carry over to the next one. Only the test certificate and
 * the message locale, both set up before the first test, are shared.
 */
#include "ApiFixture.h"
#include "ApiMessages.h"
#include "ApiPaths.h"
#include "ServiceEndpoints.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

using Query = QList<std::pair<QString, QString>>;
// Lets the type travel through addColumn and QFETCH. The alias is what makes this possible: the
// comma inside QList<std::pair<QString, QString>> would split the macro's argument in two.
Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(kalvento::test::ScriptedAnswer)

namespace {
// 65536 bytes, set as the client's limit in the limit test. The rows are built around it: a body
// of exactly this size must pass, and one of 65537 must be refused.
constexpr qint64 testAnswerLimit = 64 * 1024;

// A zlib stream as a "deflate" body (qCompress puts the length in front of it).
QByteArray deflated(const QByteArray& bytes)
{
    // The length in front takes four bytes, so mid(4) leaves the bare zlib stream. With those
    // bytes still there the body would not unpack as "deflate".
    return qCompress(bytes, 9).mid(4);
}
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists.
class ApiClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pathsAndQueryTravelIntact_data();
    void pathsAndQueryTravelIntact();
    void baseUrlWithPathPrefix();
    void jsonBodyAndMethod();
    void cookiesAreNeitherKeptNorSent();
    void multipartUploadStreamsTheFile_data();
    void multipartUploadStreamsTheFile();
    void unreadableUploadFileIsNoServiceError();
    void slowAnswerOutlivesConnectTimeout_data();
    void slowAnswerOutlivesConnectTimeout();
    void endpointsAcceptOnlySafeRoots_data();
    void endpointsAcceptOnlySafeRoots();
    void addressesJoinWithOneSlash_data();
    void addressesJoinWithOneSlash();
    void buildAddressesFollowTheSameRule_data();
    void buildAddressesFollowTheSameRule();
    void answersPastTheLimitAreRefused_data();
    void answersPastTheLimitAreRefused();
    void requestBodiesAreNotLimited();

private:
    // Empty when no certificate could be made. It has to be checked before use, and the TLS rows
    // skip themselves in that case.
    std::optional<LocalCertificate> _certificate;
};

// Runs once before all the tests. The locale is fixed here because some tests compare failure
// texts with ApiMessages::text, and both sides must come from the same language.
void ApiClientTest::initTestCase()
{
    ApiMessages::setLocale("en");
    _certificate = LocalCertificate::generateTrusted();
}

// The wirePath column is the path as it must stand on the request line, still percent-encoded. The
// query column holds plain, decoded pairs.
void ApiClientTest::pathsAndQueryTravelIntact_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Query>("query");
    QTest::addColumn<QString>("wirePath");

    QTest::newRow("panel prefix") << panelPath("/contacts") << Query{} << "/v1/panel/contacts";
    QTest::newRow("id and action") << withId(panelPath("/bulk-sms"), 7, "progress") << Query{}
                                   << "/v1/panel/bulk-sms/7/progress";
    // The id goes into the path as it is, sign included: -3 becomes "/-3" and 0 below becomes
    // "/0". Neither is dropped nor treated as a missing id.
    QTest::newRow("negative id unchanged")
        << withId(panelPath("/contacts"), -3) << Query{} << "/v1/panel/contacts/-3";
    QTest::newRow("zero id") << withId(panelPath("/contacts"), 0) << Query{} << "/v1/panel/contacts/0";
    // segment() has to escape whatever would end the segment: "/" becomes %2F, "?" becomes %3F and
    // "#" becomes %23. The dots stay, but without real slashes around them ".." is no longer a
    // step up the path.
    QTest::newRow("segment cannot change the path") << panelPath("/channels/" + segment("wa/../x?y#z"))
                                                    << Query{} << "/v1/panel/channels/wa%2F..%2Fx%3Fy%23z";
    QTest::newRow("segment unreserved pass")
        << panelPath("/payments/" + segment("Ab9-_.~")) << Query{} << "/v1/panel/payments/Ab9-_.~";
    // Each of these would change meaning if sent raw: "&" starts a new pair, "=" splits a name
    // from its value, "#" ends the query and "+" is often read as a space. One name holds a "+" as
    // well, so names need the same escaping as values.
    QTest::newRow("query reserved characters")
        << QStringLiteral("/v1/sms")
        << Query{{"search", "+90 555&x=1"}, {"name", "çağrı #1"}, {"per_page", "20"}, {"a+b", "="}}
        << "/v1/sms";
    // Mixes values that are present (per_page, status, from) with two empty optionals and an empty
    // string for q. What items() returns is then compared with the pairs the server received.
    QTest::newRow("query builder leaves absent out") << QStringLiteral("/v1/sms")
                                                     << QueryBuilder()
                                                            .add("per_page", qint64(20))
                                                            .add("cursor", std::optional<QString>())
                                                            .add("status", std::optional<QString>("sent"))
                                                            .add("page", std::optional<qint64>())
                                                            .addNonEmpty("q", QString())
                                                            .addNonEmpty("from", QString("2025-03-01"))
                                                            .items()
                                                     << "/v1/sms";
}

// Compares the path in its encoded form and the query pair by pair, order included. A path that
// was decoded or encoded twice on the way would differ from wirePath.
void ApiClientTest::pathsAndQueryTravelIntact()
{
    QFETCH(QString, path);
    QFETCH(Query, query);
    QFETCH(QString, wirePath);

    ApiFixture fx;
    // Scripted without a method or path; what actually arrived is compared afterwards.
    fx.server.enqueue(ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
    waitForTask(fx.client->send(ApiRequest::get(path, query)));
    const ReceivedRequest received = fx.server.lastRequest();
    QCOMPARE(received.method, QByteArray("GET"));
    QCOMPARE(received.path, wirePath);
    QCOMPARE(received.query, query);
    QCOMPARE(received.header("accept"), QByteArray("application/json"));
}

void ApiClientTest::baseUrlWithPathPrefix()
{
    ApiFixture fx;
    // Needs its own client because the fixture's one points at the bare server root. Resolving
    // "/api/" replaces the path of the server's address, so "/v1/balance" must be appended to that
    // prefix and arrive as "/api/v1/balance".
    ApiClient client(
        &fx.storage, fx.server.url().resolved(QUrl("/api/")), [] {}, [](QString) {});
    fx.server.on("GET", "/api/v1/balance", ScriptedAnswer::json(200, QJsonObject{{"data", 1}}));
    const ApiResponse response = waitForTask(client.send(ApiRequest::get("/v1/balance")));
    QCOMPARE(response.status, 200);
    QCOMPARE(fx.server.lastRequest().path, QStringLiteral("/api/v1/balance"));
}

// Follows a JSON body in both directions, then checks that a POST made without a body sends none.
// The name holds a non-ASCII letter, so an encoding mistake on either side breaks the comparison.
void ApiClientTest::jsonBodyAndMethod()
{
    ApiFixture fx;
    const QJsonObject body{{"name", "Ayşe"}, {"phone", "+905551112233"}, {"tags", QJsonArray{1, 2}}};
    fx.server.on("PUT", "/v1/panel/contacts/4", ScriptedAnswer::json(200, QJsonObject{{"data", body}}));
    const ApiResponse response =
        waitForTask(fx.client->send(ApiRequest::put(withId(panelPath("/contacts"), 4), body)));
    QCOMPARE(response.json.toObject().value("data").toObject(), body);
    const ReceivedRequest received = fx.server.lastRequest();
    QCOMPARE(received.method, QByteArray("PUT"));
    QCOMPARE(received.header("content-type"), QByteArray("application/json"));
    // Compares parsed objects, not bytes, so the order of keys and the spacing on the wire do not
    // matter.
    QCOMPARE(received.json().toObject(), body);

    fx.server.on("POST", "/v1/panel/bulk-sms/7/cancel",
                 ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
    // The same client sends again, so a body left over from the PUT would show up here.
    waitForTask(fx.client->send(ApiRequest::post(withId(panelPath("/bulk-sms"), 7, "cancel"))));
    QCOMPARE(fx.server.lastRequest().method, QByteArray("POST"));
    QVERIFY(fx.server.lastRequest().body.isEmpty());
}

// The first answer sets a cookie with Path=/, which a cookie jar would send back with the second
// call to the same host. Two calls are therefore needed, and only the second one can show a kept
// cookie.
void ApiClientTest::cookiesAreNeitherKeptNorSent()
{
    ApiFixture fx;
    fx.server.on(
        "GET", "/v1/balance",
        ScriptedAnswer::json(200, QJsonObject{}, {{"Set-Cookie", "laravel_session=abc; Path=/; HttpOnly"}}));
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    waitForTask(fx.client->send(ApiRequest::get("/v1/balance")));
    QCOMPARE(fx.server.requests().size(), 2);
    QVERIFY(!fx.server.requests().at(1).hasHeader("cookie"));
}

// An empty sentName means that the file goes out under its own name. The expected MIME type
// follows from the name that is sent.
void ApiClientTest::multipartUploadStreamsTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sentName");
    QTest::addColumn<QByteArray>("mimeType");

    QTest::newRow("csv by extension") << "numbers.csv" << QString() << QByteArray("text/csv");
    QTest::newRow("unknown extension")
        << "numbers.zzqq" << QString() << QByteArray("application/octet-stream");
    // The name on disk ends in .tmp, yet the type must be text/plain, because "list.txt" is the
    // name the service sees.
    QTest::newRow("given name decides type") << "upload.tmp"
                                             << "list.txt" << QByteArray("text/plain");
    // A raw quote would close the filename="..." value early, so it must travel as %22: we"ird.csv
    // is sent as we%22ird.csv.
    QTest::newRow("quote in name cannot break header")
        << "we\"ird.csv" << QString() << QByteArray("text/csv");
}

// Uploads a generated list and takes the received body apart again. Each of the 20000 lines has 13
// bytes (5 + 7 digits and a line break), 260000 bytes in all, so the file is large enough to show
// lost or reordered pieces.
void ApiClientTest::multipartUploadStreamsTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, sentName);
    QFETCH(QByteArray, mimeType);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString filePath = dir.filePath(fileName);
    QByteArray content;
    for (int i = 0; i < 20000; ++i)
        content += "90555" + QByteArray::number(1000000 + i) + "\n";
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes QFile's buffer. Without it the client could read a file that lacks its last
    // lines.
    file.close();

    ApiFixture fx;
    fx.server.on("POST", "/v1/panel/bulk-sms",
                 ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 9}}}}));
    ApiRequest request = ApiRequest::post(panelPath("/bulk-sms"));
    // Three form fields and then the file, which gives the four parts counted below. Their order
    // is part of the check, since the parts are read by index.
    request.upload = MultipartUpload{
        {{"name", "Spring"}, {"body", "Hello 🌷"}, {"source_type", "file"}}, "file", filePath, sentName};
    // What callers set for an upload; the client must still send the boundary.
    request.setHeader("Content-Type", "multipart/form-data");
    const ApiResponse response = waitForTask(fx.client->send(request));
    QCOMPARE(response.status, 201);

    const ReceivedRequest received = fx.server.lastRequest();
    // A bare "multipart/form-data" from the caller would leave the receiver unable to split the
    // body, so the header must carry the boundary.
    QVERIFY(received.header("content-type").startsWith("multipart/form-data; boundary="));
    const QList<MultipartPart> parts = received.multipartParts();
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0].name, QByteArray("name"));
    QCOMPARE(parts[0].body, QByteArray("Spring"));
    QCOMPARE(parts[1].name, QByteArray("body"));
    QCOMPARE(QString::fromUtf8(parts[1].body), QStringLiteral("Hello 🌷"));
    QCOMPARE(parts[2].body, QByteArray("file"));
    QCOMPARE(parts[3].name, QByteArray("file"));
    const QString expectedName = sentName.isEmpty() ? fileName : sentName;
    // Works on a copy because QString::replace changes the string in place. For names without a
    // quote the replacement does nothing.
    QCOMPARE(QString::fromUtf8(parts[3].fileName), QString(expectedName).replace("\"", "%22"));
    QCOMPARE(parts[3].headers.value("content-type"), mimeType);
    QCOMPARE(parts[3].body, content);
}

// A file that cannot be opened is a local problem: it must surface as some exception other than
// ApiException, be described with the general text, and leave the server without any request.
void ApiClientTest::unreadableUploadFileIsNoServiceError()
{
    ApiFixture fx;
    ApiRequest request = ApiRequest::post(panelPath("/bulk-sms"));
    request.upload = MultipartUpload{{}, "file", "/nonexistent/dir/list.csv", {}};
    try {
        waitForTask(fx.client->send(request));
        QFAIL("the upload of a missing file succeeded");
    } catch (const ApiException&) {
        // This handler stands before the general one, so a service failure cannot end up in the
        // branch that passes.
        QFAIL("a local file problem was reported as a service error");
    } catch (const std::exception& error) {
        QCOMPARE(ApiException::describe(error), ApiMessages::text("apiErrorUnexpected"));
    }
    QVERIFY(fx.server.requests().isEmpty());
}

// Covers both verbs with and without TLS, as a TLS connection has a handshake to finish before the
// request can go out.
void ApiClientTest::slowAnswerOutlivesConnectTimeout_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QByteArray>("method");

    QTest::newRow("https get") << true << QByteArray("GET");
    QTest::newRow("https post") << true << QByteArray("POST");
    QTest::newRow("http get") << false << QByteArray("GET");
    QTest::newRow("http post") << false << QByteArray("POST");
}

// The connect timeout is 100 ms and the answer comes after 600 ms. The calls succeed only if the
// timeout stops counting once the connection stands; a limit on the whole call would end them at
// about 100 ms.
void ApiClientTest::slowAnswerOutlivesConnectTimeout()
{
    QFETCH(bool, tls);
    QFETCH(QByteArray, method);

    ApiFixture fx;
    ScriptedServer tlsServer;
    ScriptedServer* server = &fx.server;
    if (tls) {
        // The fixture's own server speaks plain HTTP, so TLS rows need a second one, and that
        // needs the certificate.
        if (!_certificate)
            QSKIP("the openssl command is not available to make a test certificate");
        QVERIFY(tlsServer.listenTls(*_certificate));
        server = &tlsServer;
    }
    ApiClient client(
        &fx.storage, server->url(), [] {}, [](QString) {});
    client.setConnectTimeout(std::chrono::milliseconds(100));
    ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"ok", true}}}});
    slow.delay = std::chrono::milliseconds(600);
    server->on(method, "/v1/panel/reports", slow);
    // Keeps the connection open after the first answer. Otherwise the second call would have to
    // connect again and the reuse check at the end would fail.
    server->setKeepAlive(true);
    ApiRequest request = ApiRequest::get(panelPath("/reports"));
    // Replaces the verb of a GET request, so that both methods run through the same code. Only the
    // POST gets a body.
    request.method = method;
    if (method == "POST")
        request.json = QJsonObject{{"month", 3}};
    // Twice: the second call runs over the open connection, where no connect step happens at all.
    for (int i = 0; i < 2; ++i) {
        try {
            const ApiResponse response = waitForTask(client.send(request));
            QCOMPARE(response.json.toObject().value("data").toObject().value("ok"), QJsonValue(true));
        } catch (const ApiException& error) {
            QFAIL(qPrintable(QStringLiteral("call %1 failed: %2").arg(i + 1).arg(error.detail)));
        }
    }
    QCOMPARE(server->requests().size(), 2);
    // Proves that the second call really ran over the first call's connection; without this the
    // loop could pass with two separate ones.
    QCOMPARE(server->requests().at(1).connection, server->requests().at(0).connection);
}

// https is accepted for any host, plain http only for this machine, and other schemes or an empty
// host not at all.
void ApiClientTest::endpointsAcceptOnlySafeRoots_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("https") << "https://api.kalvento.com" << true;
    QTest::newRow("https any host") << "https://10.0.0.5:8443" << true;
    QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080" << true;
    QTest::newRow("http 127.8.9.10") << "http://127.8.9.10" << true;
    QTest::newRow("http ::1") << "http://[::1]:8080" << true;
    // Host names ignore case, and a path after the host does not matter to the rule.
    QTest::newRow("http localhost") << "http://LocalHost:8080/api" << true;
    QTest::newRow("http lan host") << "http://192.168.1.20:8080" << false;
    QTest::newRow("http public name") << "http://api.kalvento.com" << false;
    // The host only begins with "localhost", so a prefix comparison would wrongly let it through.
    QTest::newRow("http lookalike") << "http://localhost.evil.example" << false;
    QTest::newRow("http 128.0.0.1") << "http://128.0.0.1" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
    // Three slashes leave the host empty, and "/v1" is the path. The scheme alone is not enough.
    QTest::newRow("no host") << "https:///v1" << false;
    QTest::newRow("garbage") << "not a url" << false;
}

void ApiClientTest::endpointsAcceptOnlySafeRoots()
{
    QFETCH(QString, url);
    QFETCH(bool, acceptable);
    QCOMPARE(ServiceEndpoints::isAcceptable(QUrl(url)), acceptable);
    // Endpoints built from a single root must give the same verdict as the check on the address
    // itself.
    QCOMPARE(ServiceEndpoints::withServiceRoot(QUrl(url)).isAcceptable(), acceptable);
}

// The slash may be present on both sides, on one side or more than once at the end of the base;
// the result has exactly one at the joint.
void ApiClientTest::addressesJoinWithOneSlash_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("joined");

    QTest::newRow("bare host") << "https://kalvento.com"
                               << "/kvkk"
                               << "https://kalvento.com/kvkk";
    QTest::newRow("host with slash") << "http://127.0.0.1:8787/"
                                     << "/register"
                                     << "http://127.0.0.1:8787/register";
    QTest::newRow("prefix") << "https://example.com/api"
                            << "/v1/balance"
                            << "https://example.com/api/v1/balance";
    QTest::newRow("prefix with slashes") << "https://example.com/api//"
                                         << "/v1/balance"
                                         << "https://example.com/api/v1/balance";
    QTest::newRow("path without slash") << "https://kalvento.com/"
                                        << "indir"
                                        << "https://kalvento.com/indir";
    // The %2F must stay encoded. Decoded, "a/b" would become two path segments and address
    // something else.
    QTest::newRow("encoded segment kept") << "https://example.com"
                                          << "/v1/panel/channels/a%2Fb"
                                          << "https://example.com/v1/panel/channels/a%2Fb";
}

void ApiClientTest::addressesJoinWithOneSlash()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, joined);
    // FullyEncoded shows the address as it would be sent; the default form of toString may decode
    // characters and hide a difference.
    QCOMPARE(ServiceEndpoints::join(QUrl(base), path).toString(QUrl::FullyEncoded), joined);
}

// An empty overrideRoot means that no override is given, and an empty chosenApi means that the
// choice must be refused.
void ApiClientTest::buildAddressesFollowTheSameRule_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("overrideRoot");
    QTest::addColumn<QString>("chosenApi");

    QTest::newRow("https build") << "https://api.kalvento.com"
                                 << "https://kalvento.com"
                                 << ""
                                 << "https://api.kalvento.com";
    QTest::newRow("loopback build") << "http://127.0.0.1:8787"
                                    << "http://localhost:8787"
                                    << ""
                                    << "http://127.0.0.1:8787";
    QTest::newRow("plain api to another host") << "http://api.kalvento.com"
                                               << "https://kalvento.com"
                                               << ""
                                               << "";
    QTest::newRow("plain web to another host") << "https://api.kalvento.com"
                                               << "http://kalvento.com"
                                               << ""
                                               << "";
    // Both build addresses would be refused on their own, but they no longer count once an
    // override is given.
    QTest::newRow("override wins") << "http://api.kalvento.com"
                                   << "http://kalvento.com"
                                   << "http://127.0.0.1:9000"
                                   << "http://127.0.0.1:9000";
    // A bad override is refused outright. There is no quiet return to the build's addresses,
    // although those would be accepted here.
    QTest::newRow("unsafe override") << "https://api.kalvento.com"
                                     << "https://kalvento.com"
                                     << "http://192.168.1.20"
                                     << "";
}

void ApiClientTest::buildAddressesFollowTheSameRule()
{
    QFETCH(QString, api);
    QFETCH(QString, web);
    QFETCH(QString, overrideRoot);
    QFETCH(QString, chosenApi);

    // The panel address is https in each row, so the outcome depends only on the api, the web
    // address and the override.
    const ServiceEndpoints build{QUrl(api), QUrl(web), QUrl("https://panel.kalvento.com")};
    QString refusal;
    const auto chosen = ServiceEndpoints::choose(build, overrideRoot, &refusal);
    QCOMPARE(chosen.has_value(), !chosenApi.isEmpty());
    // The refusal has to name its source: the override as it was typed, or the word "build" when
    // the build's own addresses are to blame.
    if (chosen)
        QCOMPARE(chosen->api, QUrl(chosenApi));
    else
        QVERIFY(refusal.contains(overrideRoot.isEmpty() ? QStringLiteral("build") : overrideRoot));
}

// The refused rows pass the limit in different ways: by the declared length, by the bytes that
// arrive and by the unpacked size. The accepted rows hold exactly the limit, so a comparison that
// is off by one fails on one side or the other.
void ApiClientTest::answersPastTheLimitAreRefused_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<bool>("refused");

    const QByteArray full(testAnswerLimit, 'x');
    // The connection stays open after the headers: only a check of the declared length ends the wait.
    ScriptedAnswer declared = ScriptedAnswer::raw(200, "{", "application/json");
    // Announces 65537 bytes but sends only "{", so counting what arrives would not reach the
    // limit.
    declared.declaredLength = testAnswerLimit + 1;
    QTest::newRow("declared length over") << declared << true;
    ScriptedAnswer declaredError = ScriptedAnswer::raw(500, "{", "application/json");
    // 2^40 bytes, which does not fit in 32 bits; the LL suffix keeps the shift in a 64-bit type.
    // The status is 500 because error answers must obey the limit too.
    declaredError.declaredLength = 1LL << 40;
    QTest::newRow("error answer declared over") << declaredError << true;
    // Never ends: only counting the bytes as they arrive stops it.
    ScriptedAnswer endless = ScriptedAnswer::raw(200, QByteArray(4096, 'y'), "text/plain");
    // Sixteen chunks of 4096 bytes make exactly 65536, so the seventeenth is the first one past
    // the limit.
    endless.chunkSize = 4096;
    endless.endlessChunks = true;
    QTest::newRow("endless chunked stream") << endless << true;
    // 65537 bytes go out as 65 chunks of 1000 and a last one of 537. No length is announced in
    // advance, so the excess shows only at the very end.
    ScriptedAnswer chunkedOver = ScriptedAnswer::raw(200, full + 'x', "text/plain");
    chunkedOver.chunkSize = 1000;
    QTest::newRow("chunked one byte over") << chunkedOver << true;
    // Small on the wire, past the limit once unpacked.
    QTest::newRow("compressed unpacks over")
        << ScriptedAnswer::raw(200, deflated(QByteArray(16 * testAnswerLimit, 'z')), "text/plain",
                               {{"Content-Encoding", "deflate"}})
        << true;

    QTest::newRow("declared length at the limit") << ScriptedAnswer::raw(200, full, "text/plain") << false;
    ScriptedAnswer chunkedAt = ScriptedAnswer::raw(200, full, "text/plain");
    chunkedAt.chunkSize = 1000;
    QTest::newRow("chunked at the limit") << chunkedAt << false;
    QTest::newRow("compressed at the limit")
        << ScriptedAnswer::raw(200, deflated(full), "text/plain", {{"Content-Encoding", "deflate"}}) << false;
}

// Splits into two paths: accepted answers must arrive whole, refused ones must end in an
// ApiException. Both waits are bounded to ten seconds, so an answer that does not end fails the
// test instead of blocking it.
void ApiClientTest::answersPastTheLimitAreRefused()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(bool, refused);

    ApiFixture fx;
    fx.client->setAnswerLimit(testAnswerLimit);
    fx.server.on("GET", "/v1/panel/reports", answer);
    const auto request = ApiRequest::get(panelPath("/reports"));
    if (!refused) {
        const ApiResponse response = waitForTask(fx.client->send(request), std::chrono::seconds(10));
        QCOMPARE(response.body.size(), testAnswerLimit);
        QCOMPARE(response.body, QByteArray(testAnswerLimit, 'x'));
        return;
    }
    const auto failure = waitForFailure<ApiException>(fx.client->send(request), std::chrono::seconds(10));
    QVERIFY(failure);
    // Status 0 stands even for the row that answers 500: the refusal comes from the client, not
    // from the service.
    QCOMPARE(failure->status, 0);
    QCOMPARE(failure->detailKey, std::optional<QString>("apiErrorUnexpected"));
    QCOMPARE(failure->detail, ApiMessages::text("apiErrorUnexpected"));
}

// The limit concerns answers only. It is set to 1024 bytes while the upload has 65536, and the
// short JSON answer stays below it.
void ApiClientTest::requestBodiesAreNotLimited()
{
    ApiFixture fx;
    fx.client->setAnswerLimit(1024);
    QTemporaryDir dir;
    QFile file(dir.filePath("numbers.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64 * 1024, '5'));
    file.close();
    fx.server.on("POST", "/v1/panel/bulk-sms", ScriptedAnswer::json(200, QJsonObject{{"data", 1}}));
    ApiRequest request = ApiRequest::post(panelPath("/bulk-sms"));
    request.upload = MultipartUpload{{}, "file", file.fileName(), {}};
    const ApiResponse response = waitForTask(fx.client->send(request));
    QCOMPARE(response.status, 200);
    // With no form fields the file is part 0. value(0) gives an empty part when the list is empty,
    // so a lost part fails the comparison instead of reading past the end.
    QCOMPARE(fx.server.lastRequest().multipartParts().value(0).body.size(), 64 * 1024);
}

// Runs the tests under QCoreApplication, which provides the event loop for the network without
// needing a display.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
