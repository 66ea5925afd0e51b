// The demo service under hostile uploads: over-long or chunked bodies refused before they are kept,
// and workbooks read without holding up other clients.
#include "DemoFixture.h"
#include "upload/RequestGate.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>

using namespace kalvento::demo;

namespace {

// One raw connection, so that a test decides what is sent and when.
struct RawClient {
    QTcpSocket socket;
    QByteArray received;

    bool open(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(5000);
    }
    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // Waits until `count` answers (by their status lines) have come, or the peer closed.
    bool waitForAnswers(int count, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                received += socket.readAll();
                return received.count("HTTP/1.1 ") >= count ||
                       socket.state() == QAbstractSocket::UnconnectedState;
            },
            ms);
    }
    bool waitForClose(int ms = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                received += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            ms);
    }
};

QByteArray head(const QByteArray& method, const QByteArray& path, const QList<QByteArray>& headers)
{
    QByteArray bytes = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Language: en\r\n";
    for (const QByteArray& h : headers)
        bytes += h + "\r\n";
    return bytes + "\r\n";
}

} // namespace

class TestDemoUploadLimits : public QObject {
    Q_OBJECT

private slots:
    // The guard alone, fed in pieces as a connection would deliver them.
    void guardFollowsTheStream_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("verdict");
        const auto pass = int(RequestStreamGuard::Verdict::pass);
        const auto tooLarge = int(RequestStreamGuard::Verdict::tooLarge);
        const auto bad = int(RequestStreamGuard::Verdict::badHead);
        QTest::newRow("small body") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello")
                                    << pass;
        QTest::newRow("length at the limit")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n") << pass;
        QTest::newRow("length over the limit")
            << QByteArray("POST / HTTP/1.1\r\ncontent-length:  101\r\n\r\n") << tooLarge;
        QTest::newRow("chunked") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n")
                                 << tooLarge;
        QTest::newRow("huge length") << QByteArray(
                                            "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n")
                                     << bad;
        QTest::newRow("two lengths")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\n") << bad;
        // A body that looks like a head is not read as one; the next real head is.
        QTest::newRow("second request over the limit")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 38\r\n\r\n"
                          "X / HTTP/1.1\r\nContent-Length: 999\r\n\r\n"
                          "POST / HTTP/1.1\r\nContent-Length: 500\r\n\r\n")
            << tooLarge;
        QTest::newRow("head without end")
            << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(300, 'a')) << bad;
    }
    void guardFollowsTheStream()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, verdict);
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), stream.size()}) {
            RequestStreamGuard guard(100, 256);
            auto got = RequestStreamGuard::Verdict::pass;
            for (qsizetype at = 0; at < stream.size() && got == RequestStreamGuard::Verdict::pass;
                 at += piece)
                got = guard.feed(stream.constData() + at, std::min(piece, stream.size() - at));
            QCOMPARE(int(got), verdict);
        }
    }

    // The answer comes on the head alone: the client never sends the body.
    void overLongBodyIsRefusedOnItsHead()
    {
        DemoFixture demo;
        QVERIFY(demo.started());
        RawClient client;
        QVERIFY(client.open(demo.service().port()));
        client.send(head("POST", "/v1/panel/bulk-sms",
                         {"Content-Type: multipart/form-data; boundary=x",
                          "Content-Length: " + QByteArray::number(maxRequestBodyBytes + 1)}));
        QVERIFY(client.waitForClose());
        QVERIFY2(client.received.startsWith("HTTP/1.1 413"), client.received.constData());
        const QByteArray body = client.received.mid(client.received.indexOf("\r\n\r\n") + 4);
        QCOMPARE(QJsonDocument::fromJson(body).object().value("status").toString(),
                 QStringLiteral("file_too_large"));
    }

    void chunkedBodyIsRefused()
    {
        DemoFixture demo;
        QVERIFY(demo.started());
        RawClient client;
        QVERIFY(client.open(demo.service().port()));
        client.send(
            head("POST", "/v1/auth/login", {"Content-Type: application/json", "Transfer-Encoding: chunked"}) +
            "400\r\n" + QByteArray(1024, ' '));
        QVERIFY(client.waitForClose());
        QVERIFY2(client.received.startsWith("HTTP/1.1 413"), client.received.constData());
    }

    // A connection kept open for several requests is followed past each body, and the service still
    // answers the requests within the limit.
    void keptConnectionIsFollowed()
    {
        DemoFixture demo;
        QVERIFY(demo.started());
        RawClient client;
        QVERIFY(client.open(demo.service().port()));
        const QByteArray json = R"({"email":"nobody@kalvento.test","password":"x"})";
        const QByteArray login =
            head("POST", "/v1/auth/login",
                 {"Content-Type: application/json", "Content-Length: " + QByteArray::number(json.size())}) +
            json;
        client.send(login + login);
        QVERIFY(client.waitForAnswers(2));
        QCOMPARE(client.received.count("HTTP/1.1 401"), 2);
        client.received.clear();
        client.send(head("POST", "/v1/auth/login", {"Content-Length: 999999999"}));
        QVERIFY(client.waitForClose());
        QVERIFY2(client.received.startsWith("HTTP/1.1 413"), client.received.constData());
    }
};

QTEST_GUILESS_MAIN(TestDemoUploadLimits)
#include "tst_demo_upload_limits.moc"
