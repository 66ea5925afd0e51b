/*
 * Checks how the body of an API answer is unwrapped into a record, a list, a nested record or a
 * page, and when that fails. Each table row names a shape, a content type and a body. The test has
 * a scripted server give that answer to a real client request, applies the shape and compares the
 * result as compact JSON. Shapes differ in strictness: some refuse a wrong body with an
 * ApiException, others fall back to an empty value. A separate test covers answers without a body
 * and redirects.
 */
#include "ApiFixture.h"
#include "ApiMessages.h"
#include "ApiShapes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// Puts a list of records into one JSON value, so that lists are compared as text like the single
// records. The order is kept.
QJsonArray toArray(const QList<QJsonObject>& records)
{
    QJsonArray array;
    for (const auto& record : records)
        array.append(record);
    return array;
}

// Applies the named shape and gives its result as compact JSON.
QString unwrap(const QString& shape, const ApiResponse& response)
{
    QJsonValue result;
    if (shape == "record")
        result = record(response);
    else if (shape == "wholeBody")
        result = wholeBody(response);
    else if (shape == "recordList")
        result = toArray(recordList(response));
    else if (shape == "lenientRecordList")
        result = toArray(lenientRecordList(response));
    else if (shape == "nestedRecord")
        result = nestedRecord(response, "invoice_info");
    else if (shape == "tolerantRecord")
        result = tolerantRecord(response);
    else if (shape == "page") {
        // A page is not JSON itself, so its parts are gathered into an object. An absent cursor or
        // has_more becomes null, which keeps "not told" apart from false.
        const auto p = page(response);
        result = QJsonObject{{"data", toArray(p.data)},
                             {"next", p.nextCursor ? QJsonValue(*p.nextCursor) : QJsonValue()},
                             {"hasMore", p.hasMore ? QJsonValue(*p.hasMore) : QJsonValue()}};
    } else
        throw std::logic_error("unknown shape");
    // QJsonDocument takes only an object or an array, so the value is wrapped in a one-element
    // array and the outer brackets are cut off again: [{"id":1}] becomes {"id":1}. Object keys
    // come out sorted, which is why rows list hasMore before next.
    return QString::fromUtf8(QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}
} // namespace

class ApiShapesTest : public QObject {
    Q_OBJECT

private slots:
    // The failure text compared in shapes() is the English one, so the language must be fixed
    // before any row runs.
    void initTestCase() { ApiMessages::setLocale("en"); }
    void shapes_data();
    void shapes();
    void emptyAndRedirectAnswers();
};

void ApiShapesTest::shapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // The unwrapped value as compact JSON; empty when the call must fail with the unexpected-response error.
    QTest::addColumn<QString>("expected");

    const QByteArray json = "application/json";
    const QByteArray html = "text/html";
    // Gives the empty expectation a readable name in the rows.
    const QString fails;

    QTest::newRow("record") << "record" << json << QByteArray(R"({"data":{"id":1},"meta":{}})")
                            << R"({"id":1})";
    QTest::newRow("record html") << "record" << html << QByteArray("<html><p>Hi</p></html>") << fails;
    QTest::newRow("record data null") << "record" << json << QByteArray(R"({"data":null})") << fails;
    QTest::newRow("record data list") << "record" << json << QByteArray(R"({"data":[]})") << fails;
    QTest::newRow("record body list") << "record" << json << QByteArray(R"([{"data":{}}])") << fails;
    QTest::newRow("record bare text") << "record" << json << QByteArray(R"("ok")") << fails;
    // Nothing is taken out of data here; the fields beside it are part of the result.
    QTest::newRow("wholeBody") << "wholeBody" << json
                               << QByteArray(R"({"data":[1],"meta":{"x":2},"more":true})")
                               << R"({"data":[1],"meta":{"x":2},"more":true})";
    QTest::newRow("wholeBody list") << "wholeBody" << json << QByteArray("[]") << fails;
    QTest::newRow("recordList") << "recordList" << json << QByteArray(R"({"data":[{"a":1},{"b":2}]})")
                                << R"([{"a":1},{"b":2}])";
    // One element that is not an object fails the whole list; it is not skipped.
    QTest::newRow("recordList holding a number")
        << "recordList" << json << QByteArray(R"({"data":[{"a":1},2]})") << fails;
    QTest::newRow("recordList data null") << "recordList" << json << QByteArray(R"({"data":null})") << fails;
    QTest::newRow("recordList data missing")
        << "recordList" << json << QByteArray(R"({"items":[]})") << fails;
    // Lenient refers only to data itself: null or an object gives an empty list. A wrong element
    // inside a real list, or a body that is HTML, still fails, as the rows below show.
    QTest::newRow("lenient data null")
        << "lenientRecordList" << json << QByteArray(R"({"data":null})") << "[]";
    QTest::newRow("lenient data object")
        << "lenientRecordList" << json << QByteArray(R"({"data":{"a":1}})") << "[]";
    QTest::newRow("lenient list") << "lenientRecordList" << json << QByteArray(R"({"data":[{"id":"S1"}]})")
                                  << R"([{"id":"S1"}])";
    QTest::newRow("lenient holding a text")
        << "lenientRecordList" << json << QByteArray(R"({"data":["S1"]})") << fails;
    QTest::newRow("lenient html") << "lenientRecordList" << html << QByteArray("<p>") << fails;
    QTest::newRow("nested") << "nestedRecord" << json
                            << QByteArray(R"({"data":{"invoice_info":{"tax_no":"1"}}})")
                            << R"({"tax_no":"1"})";
    // A wrong inner value gives an empty record, but in the next row data itself is null, and that
    // fails.
    QTest::newRow("nested not an object")
        << "nestedRecord" << json << QByteArray(R"({"data":{"invoice_info":"none"}})") << "{}";
    QTest::newRow("nested data null") << "nestedRecord" << json << QByteArray(R"({"data":null})") << fails;
    QTest::newRow("page")
        << "page" << json
        << QByteArray(R"({"data":[{"id":1}],"meta":{"next_cursor":"c2","has_more":true,"per_page":20}})")
        << R"({"data":[{"id":1}],"hasMore":true,"next":"c2"})";
    // Missing fields are allowed in a page, while fields of the wrong type are refused, as in the
    // rows that follow.
    QTest::newRow("page without data and meta")
        << "page" << json << QByteArray("{}") << R"({"data":[],"hasMore":null,"next":null})";
    QTest::newRow("page has_more as text")
        << "page" << json << QByteArray(R"({"data":[],"meta":{"has_more":"yes"}})") << fails;
    QTest::newRow("page element a number") << "page" << json << QByteArray(R"({"data":[3]})") << fails;
    QTest::newRow("page meta a list") << "page" << json << QByteArray(R"({"data":[],"meta":[]})") << fails;
    QTest::newRow("tolerant data object")
        << "tolerantRecord" << json << QByteArray(R"({"data":{"queued":3}})") << R"({"queued":3})";
    // When data is not an object, the whole body is the record, including the null.
    QTest::newRow("tolerant data null")
        << "tolerantRecord" << json << QByteArray(R"({"data":null,"queued":3})")
        << R"({"data":null,"queued":3})";
    // This shape does not fail even on HTML or broken JSON; both give an empty record.
    QTest::newRow("tolerant html") << "tolerantRecord" << html << QByteArray("<p>queued</p>") << "{}";
    QTest::newRow("tolerant broken json") << "tolerantRecord" << json << QByteArray("{\"data\":") << "{}";
}

void ApiShapesTest::shapes()
{
    QFETCH(QString, shape);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);

    // Made anew for each row, so no scripted answer carries over.
    ApiFixture fx;
    fx.server.on("GET", "/v1/panel/thing", ScriptedAnswer::raw(200, body, contentType));
    // Sent outside the try block, so that a failed request is not mistaken for the expected
    // failure of a shape.
    const ApiResponse response = waitForTask(fx.client->send(ApiRequest::get("/v1/panel/thing")));
    try {
        const QString result = unwrap(shape, response);
        // Reached only when the shape did not throw, so a row that expects a failure must stop
        // here and show what came back.
        QVERIFY2(!expected.isEmpty(), qPrintable("expected a failure, got " + result));
        QCOMPARE(result, expected);
    } catch (const ApiException& error) {
        QVERIFY2(expected.isEmpty(), qPrintable("unexpected failure: " + error.debugMessage.value_or("")));
        // The server answered 200, yet the error carries status 0: the failure lies in reading the
        // body, not in the HTTP status.
        QCOMPARE(error.status, 0);
        QCOMPARE(error.detail, QStringLiteral("We received an unexpected response. Please try again."));
    }
}

void ApiShapesTest::emptyAndRedirectAnswers()
{
    ApiFixture fx;
    fx.server.on("DELETE", "/v1/panel/contacts/5", ScriptedAnswer::empty(204));
    const ApiResponse deleted = waitForTask(fx.client->send(ApiRequest::del("/v1/panel/contacts/5")));
    QCOMPARE(deleted.status, 204);
    QVERIFY(deleted.body.isEmpty());
    // An empty answer is fine for the request itself, but asking it for a record throws.
    QVERIFY_THROWS_EXCEPTION(ApiException, record(deleted));

    // A redirect is an answer in its own right; it is not followed.
    fx.server.on("GET", "/v1/panel/settings",
                 ScriptedAnswer::raw(302, R"({"data":{"moved":true}})", "application/json",
                                     {{"Location", "/elsewhere"}}));
    const ApiResponse redirect = waitForTask(fx.client->send(ApiRequest::get("/v1/panel/settings")));
    QCOMPARE(redirect.status, 302);
    // The body of a 302 is unwrapped like that of a 200.
    QCOMPARE(record(redirect), (QJsonObject{{"moved", true}}));
    // One DELETE and one GET. Following the Location header would have made a third request, and
    // its path would be the last one.
    QCOMPARE(fx.server.requests().size(), 2);
    QCOMPARE(fx.server.lastRequest().path, QStringLiteral("/v1/panel/settings"));
}

QTEST_GUILESS_MAIN(ApiShapesTest)
#include "tst_api_shapes.moc"
