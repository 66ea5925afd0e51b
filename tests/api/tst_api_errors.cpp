/*
 * Checks how a failed API call becomes an ApiException: which title, detail, code, wait time,
 * field messages and support reference an answer yields, and what is left when no answer came at
 * all. Where a slot has a partner ending in _data, Qt Test runs it once for each row the partner
 * builds. Most answers come from the scripted server in ApiFixture, while the tests for refused,
 * stalled and untrusted connections aim an ApiClient of their own at a special address. Expected
 * texts depend on the language held by ApiMessages, which the tests share, so a test that changes
 * it has to set English again.
 */
#include "ApiFixture.h"
#include "ApiMessages.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

using Headers = QList<std::pair<QByteArray, QByteArray>>;
// Qt Test carries column values through the meta-type system, so this list type must be declared
// before it can serve as a column. The alias is needed because the comma inside std::pair would
// split the macro argument.
Q_DECLARE_METATYPE(Headers)

namespace {
// The lookup happens at call time, so the result is in whichever language ApiMessages holds at
// that moment.
QString t(const char* key)
{
    return ApiMessages::text(key);
}

// Flattens field errors into one string, so a single comparison covers names, messages and their
// order. A field c with the messages 1, two and true reads c=[1|two|true].
QString fieldsText(const std::optional<FieldErrors>& fields)
{
    // An absent set gives the word none, while a present but empty one would give an empty string,
    // so a row can tell the two apart.
    if (!fields)
        return QStringLiteral("none");
    QStringList parts;
    for (const auto& [field, messages] : fields->entries())
        parts.append(field + '=' + '[' + messages.join('|') + ']');
    return parts.join(' ');
}

// An absent value becomes an invalid QVariant, the same as the default-built none in the rows. An
// empty string that is present would stay a valid variant.
QVariant optionalVariant(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// Rows hold the wait as an int, as in QVariant(30), while this gives a 64-bit number; QVariant
// compares integers of different widths by value, so they still match.
QVariant optionalVariant(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}
} // namespace

// Qt Test finds the tests through the meta-object and calls them in declaration order, so a test
// has to stay under private slots to run.
class ApiErrorsTest : public QObject {
    Q_OBJECT

private slots:
    // Must run before the rows are built, because t() takes its language then and some rows spell
    // out English text.
    void initTestCase() { ApiMessages::setLocale("en"); }

    void errorAnswers_data();
    void errorAnswers();
    void blockedAccountIsFlagged();
    void failuresWithoutAnswer_data();
    void failuresWithoutAnswer();
    void refusedAndDroppedConnections();
    void connectTimeoutOverTheWire_data();
    void connectTimeoutOverTheWire();
    void untrustedCertificateIsAConnectionFailure();
    void unexpectedResponseAndDescribe();
    void textsUseTheLanguageCurrentWhenBuilt();
};

// The rows fix which text wins as detail: a known account state or a wait time beats the server's
// own text, readable server text beats the built-in text for the status, and the support code is
// appended last.
void ApiErrorsTest::errorAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // Empty when the body could not be read as a JSON object. A readable object without a usable
    // title gives the commonError text instead.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QVariant>("code");
    // Seconds to wait. An invalid variant means no wait is known, which is not the same as a known
    // wait of 0.
    QTest::addColumn<QVariant>("retry");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QVariant>("supportRef");

    const QByteArray json = "application/json";
    const QVariant none;

    QTest::newRow("502 html page") << 502 << Headers{} << QByteArray("text/html")
                                   << QByteArray("<html><body>Bad gateway</body></html>") << QString()
                                   << t("apiErrorServer") << none << none << "none" << none;
    // The body breaks off inside a string, so parsing fails although the content type promises
    // JSON, and the partial detail must not show up.
    QTest::newRow("400 broken json") << 400 << Headers{} << json << QByteArray("{\"detail\": \"Bro")
                                     << QString() << t("apiErrorValidation") << none << none << "none"
                                     << none;
    // This is valid JSON, but a list has no members to read, so it is handled like an unreadable
    // body.
    QTest::newRow("404 json list") << 404 << Headers{} << json << QByteArray("[1,2]") << QString()
                                   << t("apiErrorNotFound") << none << none << "none" << none;
    // The content type decides whether a body is read: this one would parse, yet the empty title
    // shows that it was ignored.
    QTest::newRow("401 json text marked as html")
        << 401 << Headers{} << QByteArray("text/html") << QByteArray(R"({"detail":"Token revoked"})")
        << QString() << t("sessionExpired") << none << none << "none" << none;
    // The sentence is written out here, which pins the English wording and the place of the
    // number; the later rows with a wait build it through ApiMessages.
    QTest::newRow("429 header 30 no body")
        << 429 << Headers{{"Retry-After", "30"}} << QByteArray() << QByteArray() << QString()
        << "Too many requests in a short time. Please try again in 30 seconds." << none << QVariant(30)
        << "none" << none;
    // The 0 is kept as a value, but the text without a number is used.
    QTest::newRow("429 header 0") << 429 << Headers{{"Retry-After", "0"}} << QByteArray() << QByteArray()
                                  << QString() << t("apiErrorTooManyRequests") << none << QVariant(0)
                                  << "none" << none;
    // Retry-After may also carry an HTTP date. Only the form in seconds yields a wait, so none is
    // reported here.
    QTest::newRow("429 header date form")
        << 429 << Headers{{"Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT"}} << QByteArray() << QByteArray()
        << QString() << t("apiErrorTooManyRequests") << none << none << "none" << none;
    // Three sources compete: 30 in the header, 12 in the body and a readable detail. The 12 ends
    // up both in the wait and in the text.
    QTest::newRow("429 body interval wins over header and detail")
        << 429 << Headers{{"Retry-After", "30"}} << json
        << QByteArray(R"({"detail":"Slow down please","retry_after_seconds":12})") << t("commonError")
        << ApiMessages::text("apiErrorTooManyRequestsWait", 12) << none << QVariant(12) << "none" << none;
    // 7.9 is cut to 7, not rounded to 8, and retry_after works as a second name for the interval.
    QTest::newRow("429 fractional retry_after truncated")
        << 429 << Headers{} << json << QByteArray(R"({"retry_after":7.9})") << t("commonError")
        << ApiMessages::text("apiErrorTooManyRequestsWait", 7) << none << QVariant(7) << "none" << none;
    // A string in the status member names the account state, and that state picks the text even
    // though a readable detail was sent.
    QTest::newRow("403 suspended")
        << 403 << Headers{} << json
        << QByteArray(
               R"({"title":"Forbidden","status":"account_suspended","detail":"Your tenant is suspended"})")
        << "Forbidden" << t("accountSuspended") << QVariant("account_suspended") << none << "none" << none;
    // The numeric status cannot be a code, so the code member is used, and its surrounding spaces
    // are trimmed before it is matched.
    QTest::newRow("403 pending approval via code member")
        << 403 << Headers{} << json << QByteArray(R"({"status":403,"code":" pending_approval "})")
        << t("commonError") << t("accountPendingApproval") << QVariant("pending_approval") << none << "none"
        << none;
    // Boilerplate is recognised whatever its case and with a closing full stop, so this detail
    // gives way to the built-in text.
    QTest::newRow("403 numeric status and boilerplate detail")
        << 403 << Headers{} << json << QByteArray(R"({"status":403,"detail":"FORBIDDEN."})")
        << t("commonError") << t("apiErrorForbidden") << none << none << "none" << none;
    // A string of digits is an HTTP status and no code, so no_permission is taken. That code has
    // no text of its own, and the general one for 403 stays.
    QTest::newRow("403 status as digits text is no code")
        << 403 << Headers{} << json << QByteArray(R"({"status":"403","code":"no_permission"})")
        << t("commonError") << t("apiErrorForbidden") << QVariant("no_permission") << none << "none" << none;
    // The first field message goes on a new line below the detail. First means first as sent:
    // QJsonObject sorts its keys and would put alpha before zeta, so the order cannot come from
    // the parsed object alone.
    QTest::newRow("422 detail plus first field in sent order")
        << 422 << Headers{} << json
        << QByteArray(
               R"({"detail":"Check the contact.","errors":{"zeta":["Zeta is wrong."],"alpha":["Alpha is wrong."]}})")
        << t("commonError") << "Check the contact.\nZeta is wrong." << none << none
        << "zeta=[Zeta is wrong.] alpha=[Alpha is wrong.]" << none;
    // The mark stands before the opening brace, and whatever recovers the sent order must step
    // over it or alpha would come first. It sits in an ordinary literal because raw strings do not
    // process escapes.
    QTest::newRow("422 order read past a byte-order mark")
        << 422 << Headers{} << json
        << QByteArray("\xEF\xBB\xBF"
                      R"({"errors":{"zeta":["Zeta is wrong."],"alpha":["Alpha is wrong."]}})")
        << t("commonError") << "Zeta is wrong." << none << none
        << "zeta=[Zeta is wrong.] alpha=[Alpha is wrong.]" << none;
    // The names below hold U+FEFF: its UTF-8 bytes after an escape, and leading a name without one.
    QTest::newRow("422 order keeps a byte-order mark inside a name")
        << 422 << Headers{} << json
        << QByteArray(R"({"errors":{"zeta\")"
                      "\xEF\xBB\xBF"
                      R"(":["Zeta is wrong."],"alpha":["Alpha is wrong."]}})")
        << t("commonError") << "Zeta is wrong." << none << none
        << QStringLiteral("zeta\"\uFEFF=[Zeta is wrong.] alpha=[Alpha is wrong.]") << none;
    // The expected name has lost its leading mark, whereas the mark inside the name in the row
    // above is kept. The message must still be found under the shortened name.
    QTest::newRow("422 message of a name led by a byte-order mark")
        << 422 << Headers{} << json
        << QByteArray(R"({"errors":{")"
                      "\xEF\xBB\xBF"
                      R"(zeta":["Zeta is wrong."],"alpha":["Alpha is wrong."]}})")
        << t("commonError") << "Zeta is wrong." << none << none
        << "zeta=[Zeta is wrong.] alpha=[Alpha is wrong.]" << none;
    // The field message repeats the detail word for word, so it is shown once and not added as a
    // second line.
    QTest::newRow("422 field equal to detail")
        << 422 << Headers{} << json
        << QByteArray(R"({"detail":"Name is required.","errors":{"name":["Name is required."]}})")
        << t("commonError") << "Name is required." << none << none << "name=[Name is required.]" << none;
    // The message is boilerplate, so the field messages are searched in turn: the first is blank,
    // the second is boilerplate again, the third is used. The field list keeps all three as sent.
    QTest::newRow("422 boilerplate message yields field message")
        << 422 << Headers{} << json
        << QByteArray(
               R"({"message":"The Given Data Was Invalid","errors":{"email":["  ","the given data was invalid.","The email is taken."]}})")
        << t("commonError") << "The email is taken." << none << none
        << "email=[  |the given data was invalid.|The email is taken.]" << none;
    // Boilerplate is skipped among field messages too, even when the phrase belongs to another
    // status, which leaves only the built-in text.
    QTest::newRow("422 nothing readable")
        << 422 << Headers{} << json
        << QByteArray(R"({"message":"Unprocessable Entity.","errors":{"x":["Bad request"]}})")
        << t("commonError") << t("apiErrorValidation") << none << none << "x=[Bad request]" << none;
    // Values become lists of text: null gives an empty list, a lone 5 gives one message, and 1 and
    // true in the array turn into words. Field b has no message, so the detail comes from a, the
    // next one sent.
    QTest::newRow("errors of mixed member types")
        << 422 << Headers{} << json << QByteArray(R"({"errors":{"b":null,"a":5,"c":[1,"two",true]}})")
        << t("commonError") << "5" << none << none << "b=[] a=[5] c=[1|two|true]" << none;
    // Names are escaped in the raw bytes, so they must be decoded before they can be matched with
    // the parsed keys. The member errors_note begins like errors and must not be mistaken for it.
    QTest::newRow("escaped field names keep their order")
        << 422 << Headers{} << json
        << QByteArray(
               R"({"errors":{"\u00e7ift":["\"\u00c7ift\" is wrong."],"a\"b":["Quoted."]},"errors_note":{"z":1}})")
        << t("commonError") << QStringLiteral("\"Çift\" is wrong.") << none << none
        << QStringLiteral("çift=[\"Çift\" is wrong.] a\"b=[Quoted.]") << none;
    QTest::newRow("errors not an object")
        << 400 << Headers{} << json << QByteArray(R"({"errors":["x"]})") << t("commonError")
        << t("apiErrorValidation") << none << none << "none" << none;
    // An object without fields is reported as absent, not as an empty set; fieldsText would return
    // an empty string for the latter.
    QTest::newRow("errors empty object")
        << 400 << Headers{} << json << QByteArray(R"({"errors":{}})") << t("commonError")
        << t("apiErrorValidation") << none << none << "none" << none;
    // For a 500 the message member is ignored, while a detail member is still shown, as the row
    // with the trimmed support reference proves.
    QTest::newRow("500 message is not used")
        << 500 << Headers{} << json << QByteArray(R"({"message":"Database is down"})") << t("commonError")
        << t("apiErrorServer") << none << none << "none" << none;
    QTest::newRow("400 readable message")
        << 400 << Headers{} << json << QByteArray(R"({"message":"  Amount too small.  "})")
        << t("commonError") << "Amount too small." << none << none << "none" << none;
    QTest::newRow("503 readable detail")
        << 503 << Headers{} << json << QByteArray(R"({"detail":"Back at 10:00."})") << t("commonError")
        << "Back at 10:00." << none << none << "none" << none;
    // The maintenance text stands in when the detail only repeats the standard phrase for 503; the
    // row above shows a readable detail winning.
    QTest::newRow("503 boilerplate detail")
        << 503 << Headers{} << json << QByteArray(R"({"detail":"Service Unavailable"})") << t("commonError")
        << t("apiErrorMaintenance") << none << none << "none" << none;
    // Both backslashes reach the JSON parser, which reads them as one. The wording names a model
    // class and is replaced by the text for 404.
    QTest::newRow("404 model not found")
        << 404 << Headers{} << json
        << QByteArray(R"({"message":"No query results for model [App\\Contact] 5"})") << t("commonError")
        << t("apiErrorNotFound") << none << none << "none" << none;
    QTest::newRow("404 route not found")
        << 404 << Headers{} << json << QByteArray(R"({"message":"The route api/x could not be found."})")
        << t("commonError") << t("apiErrorNotFound") << none << none << "none" << none;
    QTest::newRow("405 method not supported")
        << 405 << Headers{} << json
        << QByteArray(
               R"({"message":"The GET method is not supported for route api/x. Supported methods: POST."})")
        << t("commonError") << t("apiErrorUnexpected") << none << none << "none" << none;
    // The problem+json type is read like plain JSON. The reference loses its outer spaces, but the
    // title keeps them.
    QTest::newRow("support reference trimmed")
        << 500 << Headers{} << QByteArray("application/problem+json")
        << QByteArray(R"({"title":" Oops ","detail":"Try later.","ref":"  ABC-123  "})") << " Oops "
        << "Try later.\nSupport code: ABC-123" << none << none << "none" << QVariant("ABC-123");
    // A numeric reference is turned into text, and the support line is added to a built-in text as
    // well.
    QTest::newRow("numeric support reference")
        << 500 << Headers{} << json << QByteArray(R"({"ref":4711})") << t("commonError")
        << t("apiErrorServer") + "\nSupport code: 4711" << none << none << "none" << QVariant("4711");
    // A title of spaces counts as missing, and a reference of spaces adds no support line.
    QTest::newRow("blank title and blank reference")
        << 400 << Headers{} << json << QByteArray(R"({"title":"   ","ref":"  "})") << t("commonError")
        << t("apiErrorValidation") << none << none << "none" << none;
    // Members of the wrong type are passed over without conversion, so the 5 in detail does not
    // become text, and nothing usable remains.
    QTest::newRow("members of wrong types")
        << 400 << Headers{} << json
        << QByteArray(
               R"({"title":7,"detail":5,"status":true,"code":12,"errors":"x","ref":null,"retry_after_seconds":"soon","type":3,"message":["m"]})")
        << t("commonError") << t("apiErrorValidation") << none << none << "none" << none;
}

// Scripts the row's answer for one path, requests that path and compares the resulting exception
// part by part.
void ApiErrorsTest::errorAnswers()
{
    QFETCH(int, status);
    QFETCH(Headers, headers);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);

    ApiFixture fx;
    fx.server.on("GET", "/v1/panel/thing", ScriptedAnswer::raw(status, body, contentType, headers));
    const auto error = fx.failureOf(ApiRequest::get("/v1/panel/thing"));
    // QVERIFY leaves the function when it fails, so the dereferences below are reached only with
    // an error in hand.
    QVERIFY(error);

    QCOMPARE(error->status, status);
    // QTEST fetches the expected value by column name, which is why these columns have no QFETCH
    // above.
    QTEST(error->title, "title");
    QTEST(error->detail, "detail");
    // The detail is what message() returns, even in rows that have a title; the title serves only
    // when there is no detail.
    QTEST(error->message(), "detail");
    QTEST(optionalVariant(error->code), "code");
    QTEST(optionalVariant(error->retryAfterSeconds), "retry");
    QTEST(fieldsText(error->fieldErrors), "fields");
    QTEST(optionalVariant(error->supportRef), "supportRef");
    QVERIFY(error->debugMessage && !error->debugMessage->isEmpty());
}

// The same code arrives with a 403 and then with a 422. It is kept both times, but only the 403
// makes the account count as blocked.
void ApiErrorsTest::blockedAccountIsFlagged()
{
    ApiFixture fx;
    const QByteArray body =
        R"({"type":"https://kalvento.com/problems/blocked","title":"Blocked","status":"account_suspended","instance":"/x","ref":"R1","tenant":7})";
    fx.server.on("GET", "/v1/panel/thing", ScriptedAnswer::raw(403, body, "application/json"));
    const auto error = fx.failureOf(ApiRequest::get("/v1/panel/thing"));
    QVERIFY(error);
    QVERIFY(error->isAccountBlocked());
    QCOMPARE(error->type, QStringLiteral("https://kalvento.com/problems/blocked"));
    // Members of the problem form stay out of the extras; everything else is kept.
    QCOMPARE(error->extras, (QJsonObject{{"ref", "R1"}, {"tenant", 7}}));

    fx.server.on("GET", "/v1/panel/other",
                 ScriptedAnswer::raw(422, R"({"status":"account_suspended"})", "application/json"));
    const auto notForbidden = fx.failureOf(ApiRequest::get("/v1/panel/other"));
    QVERIFY(notForbidden);
    QCOMPARE(notForbidden->code, QStringLiteral("account_suspended"));
    QVERIFY(!notForbidden->isAccountBlocked());
}

// The three timeouts share one text, and certificate, connection and unknown failures share
// another. A cancelled call and a bad response without an answer get the unexpected text.
void ApiErrorsTest::failuresWithoutAnswer_data()
{
    using Kind = TransportError::Kind;
    // The enum travels as an int, which Qt Test can store without a meta-type declaration, and the
    // test casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    // The given message if there is one, else the name of the kind: late stays late, while an
    // empty message for a send timeout gives sendTimeout.
    QTest::addColumn<QString>("debug");

    QTest::newRow("connect timeout") << int(Kind::connectTimeout) << "" << t("apiErrorTimeout")
                                     << "connectTimeout";
    QTest::newRow("send timeout") << int(Kind::sendTimeout) << "" << t("apiErrorTimeout") << "sendTimeout";
    QTest::newRow("receive timeout") << int(Kind::receiveTimeout) << "late" << t("apiErrorTimeout") << "late";
    QTest::newRow("bad certificate") << int(Kind::badCertificate) << "" << t("apiErrorConnection")
                                     << "badCertificate";
    QTest::newRow("connection error")
        << int(Kind::connectionError) << "refused" << t("apiErrorConnection") << "refused";
    QTest::newRow("unknown") << int(Kind::unknown) << "" << t("apiErrorConnection") << "unknown";
    QTest::newRow("cancelled") << int(Kind::cancelled) << "" << t("apiErrorUnexpected") << "cancelled";
    QTest::newRow("error status without answer")
        << int(Kind::badResponse) << "" << t("apiErrorUnexpected") << "badResponse";
}

// Converts a TransportError directly, with std::nullopt where the answer would be, so no network
// takes part.
void ApiErrorsTest::failuresWithoutAnswer()
{
    QFETCH(int, kind);
    QFETCH(QString, message);

    const ApiException error =
        ApiException::fromTransportError(TransportError(TransportError::Kind(kind), std::nullopt, message));
    // 0 is no HTTP status, so it marks a failure that has no answer behind it.
    QCOMPARE(error.status, 0);
    QCOMPARE(error.title, QString());
    QTEST(error.detail, "detail");
    QTEST(error.debugMessage.value_or(QString()), "debug");
    QVERIFY(!error.fieldErrors && !error.code && !error.retryAfterSeconds && !error.supportRef &&
            !error.type);
    QVERIFY(error.extras.isEmpty());
}

// A port without a listener and a server that hangs up without answering must look the same to the
// caller: status 0 and the connection text.
void ApiErrorsTest::refusedAndDroppedConnections()
{
    ApiFixture fx;
    // Port 0 lets the system choose a free port. Closing the server again leaves a number with no
    // listener behind it, so connecting is refused as long as no other process takes the port.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    // Read before close(), because serverPort() returns 0 once the server has stopped listening.
    const quint16 freePort = closed.serverPort();
    closed.close();
    ApiClient refusedClient(
        &fx.storage, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(freePort)), [] {}, [](QString) {});
    const auto refused = waitForFailure<ApiException>(refusedClient.send(ApiRequest::get("/v1/balance")));
    QVERIFY(refused);
    QCOMPARE(refused->status, 0);
    QCOMPARE(refused->detail, t("apiErrorConnection"));

    ScriptedAnswer drop;
    drop.closeWithoutAnswer = true;
    fx.server.on("GET", "/v1/balance", drop);
    const auto dropped = fx.failureOf(ApiRequest::get("/v1/balance"));
    QVERIFY(dropped);
    QCOMPARE(dropped->status, 0);
    QCOMPARE(dropped->detail, t("apiErrorConnection"));
}

// The limit has to hold for TLS and for plain connections, and also for a request that carries a
// body.
void ApiErrorsTest::connectTimeoutOverTheWire_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("withBody");

    QTest::newRow("https") << "https" << false;
    QTest::newRow("http with body") << "http" << true;
}

void ApiErrorsTest::connectTimeoutOverTheWire()
{
    QFETCH(QString, scheme);
    QFETCH(bool, withBody);

    // A listener whose accept queue is full drops new connection attempts, so connecting hangs.
    QTcpServer full;
    // The size is handed to the system by listen(), so setting it afterwards would have no effect
    // on this listener.
    full.setListenBacklogSize(0);
    QVERIFY(full.listen(QHostAddress::LocalHost, 0));
    // While accepting is paused, QTcpServer takes nothing off the queue, and the connections
    // placed there keep it full.
    full.pauseAccepting();
    // Keeps the sockets alive to the end of the test, since destroying one closes its connection.
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    // The system may queue more connections than the backlog size asks for, hence several
    // attempts. Those that fit connect at once and the others wait 100 ms each, so the loop takes
    // about 800 ms at worst.
    for (int i = 0; i < 8; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, full.serverPort());
        socket->waitForConnected(100);
        fillers.push_back(std::move(socket));
    }
    ApiFixture fx;
    ApiClient client(
        &fx.storage, QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(full.serverPort())), [] {},
        [](QString) {});
    // 300 ms is far below the 5 seconds allowed at the end, so an attempt that ignored this limit
    // and hung on would be noticed.
    client.setConnectTimeout(std::chrono::milliseconds(300));
    // Started after the queue has been filled, so the waits above do not count against the 5
    // seconds.
    QElapsedTimer elapsed;
    elapsed.start();
    const auto error = waitForFailure<ApiException>(
        client.send(withBody ? ApiRequest::post("/v1/sms/send", QJsonObject{{"body", "hi"}})
                             : ApiRequest::get("/v1/balance")));
    QVERIFY(error);
    QCOMPARE(error->status, 0);
    QCOMPARE(error->detail, t("apiErrorTimeout"));
    // The timeout kinds share one detail, so only this text shows that it was connecting that ran
    // out of time.
    QCOMPARE(error->debugMessage, QStringLiteral("connection timed out"));
    QVERIFY2(elapsed.elapsed() < 5000, "the connect timeout did not cut the attempt short");
}

// The certificate is made on the spot and no authority known to the client vouches for it, so the
// connection has to fail.
void ApiErrorsTest::untrustedCertificateIsAConnectionFailure()
{
    const auto certificate = LocalCertificate::generate();
    // QSKIP leaves the function, so the certificate is dereferenced only when it exists.
    if (!certificate)
        QSKIP("the openssl command is not available to make a test certificate");
    ScriptedServer server;
    QVERIFY(server.listenTls(*certificate));
    // A good answer is scripted, so a client that accepted the certificate would succeed and the
    // test would notice.
    server.on("GET", "/v1/balance", ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}}));
    ApiFixture fx;
    ApiClient client(
        &fx.storage, server.url(), [] {}, [](QString) {});
    const auto error = waitForFailure<ApiException>(client.send(ApiRequest::get("/v1/balance")));
    QVERIFY(error);
    QCOMPARE(error->status, 0);
    QCOMPARE(error->detail, t("apiErrorConnection"));
    // The empty list shows that the client gave up before any HTTP request reached the server.
    QVERIFY(server.requests().isEmpty());
}

void ApiErrorsTest::unexpectedResponseAndDescribe()
{
    // The reason goes into debugMessage, while the user gets the general text.
    const ApiException unexpected = ApiException::unexpectedResponse("data is not a list", 200);
    QCOMPARE(unexpected.status, 200);
    QCOMPARE(unexpected.title, QString());
    QCOMPARE(unexpected.detail, t("apiErrorUnexpected"));
    QCOMPARE(unexpected.debugMessage, QStringLiteral("data is not a list"));
    QCOMPARE(ApiException::unexpectedResponse("x").status, 0);

    // With the detail left empty, message() falls back to the title, and what() gives the same
    // text as UTF-8.
    const ApiException titled({.status = 418, .title = "Only a title"});
    QCOMPARE(titled.message(), QStringLiteral("Only a title"));
    QCOMPARE(QString::fromUtf8(titled.what()), QStringLiteral("Only a title"));

    // An exception of a foreign type must not show its own wording to the user, so its text gives
    // way to the general one.
    const std::runtime_error foreign("index out of range");
    QCOMPARE(ApiException::describe(foreign), t("apiErrorUnexpected"));
    QCOMPARE(ApiException::describe(std::make_exception_ptr(foreign)), t("apiErrorUnexpected"));
    // Rethrowing a null exception_ptr is undefined behaviour, so this case has to be caught before
    // describe() looks inside.
    QCOMPARE(ApiException::describe(std::exception_ptr()), t("apiErrorUnexpected"));
    QCOMPARE(ApiException::describe(unexpected), unexpected.detail);
    // Built from another ApiException, it keeps that one's text, and describe() still finds it
    // behind an exception_ptr.
    const SignInInterruptedException interrupted(titled);
    QCOMPARE(ApiException::describe(std::make_exception_ptr(interrupted)), QStringLiteral("Only a title"));
    QVERIFY(!interrupted.storageFailure);
    const auto storage = SignInInterruptedException::storage("keyring locked");
    QVERIFY(storage.storageFailure);
    QCOMPARE(storage.status, 0);
    QCOMPARE(storage.debugMessage, QStringLiteral("keyring locked"));
}

// Converts one failure under three languages and compares afterwards. The detail is fixed when the
// exception is built; if it were looked up on reading, all three would be English by then.
void ApiErrorsTest::textsUseTheLanguageCurrentWhenBuilt()
{
    const TransportError timeout(TransportError::Kind::connectTimeout, std::nullopt, {});
    ApiMessages::setLocale("de");
    const ApiException german = ApiException::fromTransportError(timeout);
    // The text for es must equal the Turkish one, which makes tr the fallback language.
    ApiMessages::setLocale("es");
    const ApiException fallback = ApiException::fromTransportError(timeout);
    // English is set again before the comparisons, because a failing one leaves the function and
    // later tests would inherit the wrong language.
    ApiMessages::setLocale("en");
    const ApiException english = ApiException::fromTransportError(timeout);

    QCOMPARE(german.detail, AppLocalizations::lookup("de").text("apiErrorTimeout"));
    QCOMPARE(fallback.detail, AppLocalizations::lookup("tr").text("apiErrorTimeout"));
    QCOMPARE(english.detail,
             QStringLiteral("The server didn't respond in time. Please try again in a moment."));
    // Rules out that the checks above agree merely because the languages share one text.
    QVERIFY(german.detail != english.detail);
}

// Runs on QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ApiErrorsTest)
#include "tst_api_errors.moc"
