// What the client promises about delivery: a request reaches the service at most once, whatever the
// connection does; the connect timeout never counts time spent waiting in Qt's queue.
#include "ApiFixture.h"
#include "ApiMessages.h"
#include "ApiPaths.h"
#include "PanelApi.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {

// The kinds of call under test. They differ in verb, in whether they carry a body, and in whether
// they count as send-like, because each of these can change how an interrupted call is handled and
// reported.
enum class Operation {
    sendSms,
    bulkUpload,
    bulkCancel,
    scheduledCancel,
    postWithoutBody,
    deleteRecord,
    getRecord
};
// Ways in which no usable connection comes about: nobody listens, the name does not resolve, or
// the TLS handshake is rejected.
enum class Unreachable { refused, unknownHost, refusedCertificate };
// Points at which the server drops a connection after the request has reached it, from before the
// first answer byte to the middle of the body.
enum class Break { closeQuietly, reset, cutInStatusLine, cutInBody };

// What a test expects of an operation: the route to script on the server, and whether an
// interruption must be reported as possibly sent.
struct OperationCase {
    QByteArray method;
    QString path;
    bool sendLike;
};

// Must agree with what _perform really sends. Tests script the server and filter its requests by
// this method and path, so a mismatch would leave them looking at the wrong route.
OperationCase describe(Operation operation)
{
    switch (operation) {
    case Operation::sendSms:
        return {"POST", "/v1/sms/send", true};
    case Operation::bulkUpload:
        return {"POST", "/v1/panel/bulk-sms", true};
    case Operation::bulkCancel:
        return {"POST", "/v1/panel/bulk-sms/7/cancel", true};
    case Operation::scheduledCancel:
        return {"DELETE", "/v1/panel/scheduled-messages/9", true};
    case Operation::postWithoutBody:
        return {"POST", "/v1/panel/channels/whatsapp/qr/stop", false};
    case Operation::deleteRecord:
        return {"DELETE", "/v1/panel/contacts/5", false};
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case Operation::getRecord:
        break;
    }
    return {"GET", "/v1/panel/reports", false};
}

// Starts from one complete answer and changes only where it is cut, so that the rows differ in
// nothing but the break.
ScriptedAnswer brokenAnswer(Break kind)
{
    // Long enough that a cut half-way through the body leaves the headers whole.
    ScriptedAnswer answer = ScriptedAnswer::json(
        200, QJsonObject{{"data", QJsonObject{{"padding", QString(2000, QLatin1Char('x'))}}}});
    switch (kind) {
    case Break::closeQuietly:
        answer.closeAfterBytes = 0;
        break;
    case Break::reset:
        answer.closeWithoutAnswer = true;
        break;
    case Break::cutInStatusLine:
        // "HTTP/1.1 200" is twelve characters, so the client gets the status code but not the end
        // of the status line.
        answer.closeAfterBytes = 12;
        break;
    case Break::cutInBody:
        // The padding alone is 2000 bytes, so at 1200 a good part of the body is still missing
        // although a 200 has already been read.
        answer.closeAfterBytes = 1200;
        break;
    }
    return answer;
}

} // namespace

// Needed to carry the enums through the test data columns. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Break)
Q_DECLARE_METATYPE(Unreachable)

class ApiDeliveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requestArrivesOnceWhenTheConnectionBreaks_data();
    void requestArrivesOnceWhenTheConnectionBreaks();
    void bodylessSendLikeCallsThatNeverConnected_data();
    void bodylessSendLikeCallsThatNeverConnected();
    void queuedRequestsNeverTimeOutBeforeTheyAreSent_data();
    void queuedRequestsNeverTimeOutBeforeTheyAreSent();

private:
    // The client is held by reference across suspensions, so it must outlive the returned task.
    QCoro::Task<void> _perform(Operation operation, ApiClient& client, const QString& uploadPath);
    std::optional<LocalCertificate> _certificate;
    // Holds the upload list for the whole run and removes it when the test object goes.
    QTemporaryDir _dir;
};

// Writes the upload list once for all rows: 5000 lines of 13 bytes, 65000 in all. The QFile is
// local, so its destructor flushes and closes it before the first test reads it.
void ApiDeliveryTest::initTestCase()
{
    ApiMessages::setLocale("en");
    _certificate = LocalCertificate::generateTrusted();
    QFile list(_dir.filePath("numbers.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 0; i < 5000; ++i)
        list.write("905551" + QByteArray::number(100000 + i) + "\n");
}

// Performs one operation and lets its failure reach the caller. Both reference parameters must
// stay alive until the task ends; the tests wait inside the same expression that creates the path,
// which keeps that temporary alive.
QCoro::Task<void> ApiDeliveryTest::_perform(Operation operation, ApiClient& client, const QString& uploadPath)
{
    if (operation == Operation::sendSms) {
        // The panel and the arguments are locals of the coroutine, so they live in its frame while
        // the call is suspended.
        PanelApi panel(&client);
        const QString body = QStringLiteral("Merhaba");
        const QStringList recipients{QStringLiteral("+905551234567")};
        co_await panel.sendSms(body, std::nullopt, recipients, std::nullopt);
        co_return;
    }
    // The two cancels go through their own calls, so that a lost marking shows here.
    if (operation == Operation::bulkCancel) {
        // The temporary PanelApi lives until the whole co_await expression is done, so the call
        // can still use it after a suspension.
        co_await PanelApi(&client).cancelBulkSms(7);
        co_return;
    }
    if (operation == Operation::scheduledCancel) {
        co_await PanelApi(&client).cancelScheduledMessage(9);
        co_return;
    }
    // The remaining operations are built by hand from the table. The request starts as a GET and
    // then takes its verb and its send-like mark from there; only the bulk upload gets a body.
    const OperationCase op = describe(operation);
    ApiRequest request = ApiRequest::get(op.path);
    request.method = op.method;
    request.sendLike = op.sendLike;
    if (operation == Operation::bulkUpload)
        request.upload = MultipartUpload{{{"name", "Spring"}}, "file", uploadPath, {}};
    co_await client.send(std::move(request));
}

// Crosses all the choices: 7 operations, 4 breaks, fresh or reused connection, plain or TLS, which
// makes 112 rows.
void ApiDeliveryTest::requestArrivesOnceWhenTheConnectionBreaks_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Break>("breakKind");
    QTest::addColumn<bool>("reused");
    QTest::addColumn<bool>("tls");

    const std::pair<const char*, Operation> operations[] = {{"send sms", Operation::sendSms},
                                                            {"bulk upload", Operation::bulkUpload},
                                                            {"bulk cancel", Operation::bulkCancel},
                                                            {"scheduled cancel", Operation::scheduledCancel},
                                                            {"post without body", Operation::postWithoutBody},
                                                            {"delete", Operation::deleteRecord},
                                                            {"get", Operation::getRecord}};
    const std::pair<const char*, Break> breaks[] = {{"closed quietly", Break::closeQuietly},
                                                    {"reset", Break::reset},
                                                    {"cut in status line", Break::cutInStatusLine},
                                                    {"cut in body", Break::cutInBody}};
    for (const auto& [opName, operation] : operations)
        for (const auto& [breakName, kind] : breaks)
            for (const bool reused : {false, true})
                for (const bool tls : {false, true})
                    QTest::addRow("%s, %s, %s, %s", opName, breakName, reused ? "reused" : "fresh",
                                  tls ? "tls" : "plain")
                        << operation << kind << reused << tls;
}

// Breaks the connection after the request has arrived and counts how often it arrived. Reused
// connections matter most, because HTTP stacks tend to repeat a request by themselves when a kept
// connection closes without an answer.
void ApiDeliveryTest::requestArrivesOnceWhenTheConnectionBreaks()
{
    QFETCH(Operation, operation);
    QFETCH(Break, breakKind);
    QFETCH(bool, reused);
    QFETCH(bool, tls);
    if (tls && !_certificate)
        QSKIP("the openssl command is not available to make a test certificate");

    ScriptedServer server;
    QVERIFY(tls ? server.listenTls(*_certificate) : server.listen());
    // Only rows that reuse a connection need it kept open after the warm-up call.
    server.setKeepAlive(reused);
    auto store = std::make_shared<MemorySecureStore>();
    TokenStorage storage(store);
    // A client of its own: Qt keeps its re-send budget per connection, so cases must not share one.
    ApiClient client(
        &storage, server.url(), [] {}, [](QString) {});
    if (reused) {
        // The warm-up call succeeds and leaves an open connection behind for the operation to use.
        server.on("GET", "/v1/balance", ScriptedAnswer::json(200, QJsonObject{{"balance", 5}}));
        waitForTask(client.send(ApiRequest::get("/v1/balance")));
    }
    const OperationCase op = describe(operation);
    // The route is scripted for any number of requests, so a repeated copy would be recorded as
    // well and not go unnoticed.
    server.on(op.method, op.path, brokenAnswer(breakKind));

    const auto failure =
        waitForFailure<ApiException>(_perform(operation, client, _dir.filePath("numbers.csv")));
    QVERIFY(failure.has_value());
    // A re-sent copy would arrive within moments of the failure.
    QTest::qWait(300);

    // The warm-up is in the server's list too, so only requests for the operation's own path are
    // counted.
    QList<ReceivedRequest> arrived;
    for (const ReceivedRequest& request : server.requests())
        if (request.path == op.path)
            arrived.append(request);
    QCOMPARE(arrived.size(), 1);
    // The first recorded request is the warm-up. Sharing its connection proves that the row tested
    // reuse and not a second fresh connection.
    if (reused)
        QCOMPARE(arrived.first().connection, server.requests().first().connection);
    // Stays 0 even when the answer was cut inside the body and its 200 had been read: an
    // incomplete answer must not pass for a result.
    QCOMPARE(failure->status, 0);
    // For send-like calls the user has to learn that the message may have gone out; the others get
    // the plain connection text.
    QCOMPARE(failure->message(),
             ApiMessages::text(op.sendLike ? "apiErrorSendInterrupted" : "apiErrorConnection"));
}

// A bodyless send-like call counts as possibly sent once Qt has it; only a connection that was never made
// says that the service could not be reached.
void ApiDeliveryTest::bodylessSendLikeCallsThatNeverConnected_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Unreachable>("unreachable");
    const std::pair<const char*, Operation> operations[] = {{"bulk cancel", Operation::bulkCancel},
                                                            {"scheduled cancel", Operation::scheduledCancel}};
    const std::pair<const char*, Unreachable> ways[] = {
        {"refused", Unreachable::refused},
        {"unknown host", Unreachable::unknownHost},
        {"refused certificate", Unreachable::refusedCertificate}};
    for (const auto& [opName, operation] : operations)
        for (const auto& [wayName, way] : ways)
            QTest::addRow("%s, %s", opName, wayName) << operation << way;
}

// The counterpart of the broken connections: here nothing can have been sent, so even a send-like
// call must give the plain connection text and not the warning that it may have gone out.
void ApiDeliveryTest::bodylessSendLikeCallsThatNeverConnected()
{
    QFETCH(Operation, operation);
    QFETCH(Unreachable, unreachable);

    ScriptedServer server;
    QUrl url;
    switch (unreachable) {
    case Unreachable::refused: {
        // Takes a port that was free a moment ago. The listener closes at the end of this block,
        // so connecting to the port afterwards is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        break;
    }
    case Unreachable::unknownHost:
        // The .invalid top-level domain is reserved and does not resolve.
        url = QUrl(QStringLiteral("http://kalvento-test.invalid"));
        break;
    case Unreachable::refusedCertificate: {
        // A certificate of its own that nothing trusts.
        const std::optional<LocalCertificate> untrusted = LocalCertificate::generate();
        if (!untrusted)
            QSKIP("the openssl command is not available to make a test certificate");
        // The server does listen in this case, so the failure comes from the client rejecting the
        // certificate during the handshake.
        QVERIFY(server.listenTls(*untrusted));
        url = server.url();
        break;
    }
    }
    const OperationCase op = describe(operation);
    // A good answer is ready, so a request that got through after all would succeed and fail the
    // test.
    server.on(op.method, op.path, ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
    auto store = std::make_shared<MemorySecureStore>();
    TokenStorage storage(store);
    ApiClient client(
        &storage, url, [] {}, [](QString) {});

    // The upload path is empty because neither cancel uploads a file.
    const auto failure = waitForFailure<ApiException>(_perform(operation, client, QString()));
    QVERIFY(failure.has_value());
    QCOMPARE(failure->status, 0);
    QCOMPARE(failure->message(), ApiMessages::text("apiErrorConnection"));
    QVERIFY(server.requests().isEmpty());
}

void ApiDeliveryTest::queuedRequestsNeverTimeOutBeforeTheyAreSent_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain") << false;
    QTest::newRow("tls") << true;
}

// Eight calls start at once with a connect timeout of 250 ms, and each answer takes 700 ms. The
// two calls left waiting get a connection only after about 700 ms, so a timeout counted from
// send() would end them before they had been sent.
void ApiDeliveryTest::queuedRequestsNeverTimeOutBeforeTheyAreSent()
{
    QFETCH(bool, tls);
    if (tls && !_certificate)
        QSKIP("the openssl command is not available to make a test certificate");

    ScriptedServer server;
    QVERIFY(tls ? server.listenTls(*_certificate) : server.listen());
    server.setKeepAlive(true);
    ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"ok", true}}}});
    slow.delay = std::chrono::milliseconds(700);
    server.on("POST", "/v1/panel/reports", slow);
    auto store = std::make_shared<MemorySecureStore>();
    TokenStorage storage(store);
    ApiClient client(
        &storage, server.url(), [] {}, [](QString) {});
    client.setConnectTimeout(std::chrono::milliseconds(250));

    // Qt opens six connections to one host; the other two calls wait for a free one.
    constexpr int calls = 8;
    int succeeded = 0;
    QStringList failures;
    // Catches the failure inside the coroutine, so each call ends by raising exactly one of the
    // two counters. The lambda captures by reference and has to outlive the calls it started.
    auto call = [&]() -> QCoro::Task<void> {
        ApiRequest request = ApiRequest::post("/v1/panel/reports", QJsonObject{{"month", 3}});
        try {
            co_await client.send(std::move(request));
            ++succeeded;
        } catch (const ApiException& error) {
            failures.append(error.message());
        }
    };
    for (int i = 0; i < calls; ++i)
        call();
    // Runs the event loop until all calls have ended either way; counting failures too means that
    // a failed call does not use up the whole wait. Two rounds of 700 ms fit well within the ten
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(succeeded + failures.size(), calls, 10000);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(" | ")));
    // Eight requests for eight calls: none was lost in the queue and none was sent twice.
    QCOMPARE(server.requests().size(), calls);
}

QTEST_GUILESS_MAIN(ApiDeliveryTest)
#include "tst_api_delivery.moc"
