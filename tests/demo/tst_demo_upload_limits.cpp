// The demo service under hostile uploads: over-long or chunked bodies refused before they are kept,
// and workbooks read without holding up other clients.
#include "DemoFixture.h"
#include "upload/NumberFiles.h"
#include "upload/RequestGate.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace kalvento::demo;

namespace {

// One raw connection, so that a test decides what is sent and when.
struct RawClient {
    QTcpSocket socket;
    // Everything read so far, across several waits. Answers are counted over the whole buffer, so
    // a test that wants to look at a later answer alone clears it first.
    QByteArray received;

    bool open(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(5000);
    }
    void send(const QByteArray& bytes)
    {
        // flush() writes what the socket takes without blocking; whatever is left goes out while a
        // later wait runs the event loop.
        socket.write(bytes);
        socket.flush();
    }
    // Waits until `count` answers (by their status lines) have come, or the peer closed.
    bool waitForAnswers(int count, int ms = 10000)
    {
        // qWaitFor keeps the event loop running between its polls. The result is also true when
        // the peer closed early, so callers still have to check what was received.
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
                // Read before the state is tested, so the last bytes sent ahead of the close are
                // in the buffer when this returns true.
                received += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            ms);
    }
};

// Headers are passed without line ends, and the closing blank line is added here. No
// Content-Length is worked out: the caller states it, which lets a test announce a body it never
// sends.
QByteArray head(const QByteArray& method, const QByteArray& path, const QList<QByteArray>& headers)
{
    QByteArray bytes = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Language: en\r\n";
    for (const QByteArray& h : headers)
        bytes += h + "\r\n";
    return bytes + "\r\n";
}

using Entries = QList<std::pair<QByteArray, QByteArray>>;

// A workbook of the given entries besides the workbook part; one buffer may back many entries.
bool writeWorkbook(const QString& path, const Entries& entries)
{
    int error = 0;
    // The data rows reuse one file name; ZIP_TRUNCATE drops the entries of the archive written
    // before.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // This copy keeps the byte arrays alive until zip_close(). QByteArray shares its data on
    // copying, so large buffers are not duplicated.
    Entries all = entries;
    all.prepend({"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook/>"});
    for (const auto& [name, bytes] : all) {
        // The final 0 leaves the buffer with its owner. libzip does not copy it and reads it
        // during zip_close(), so it must stay valid and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), quint64(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE) < 0)
            return false;
    }
    return zip_close(archive) == 0;
}

// Puts all cells in a single row with the same value, so the count alone decides the size: at 15
// bytes a cell, a million cells make about 15 MB of XML.
QByteArray sheetOf(qint64 cells)
{
    QByteArray sheet = "<worksheet><sheetData><row>";
    sheet.reserve(cells * 13 + 64);
    for (qint64 i = 0; i < cells; ++i)
        sheet += "<c><v>7</v></c>";
    return sheet + "</row></sheetData></worksheet>";
}

// The boundary is fixed to "b", so the request's Content-Type has to say boundary=b, and the
// content must not contain a line starting with --b.
QByteArray multipartUpload(const QByteArray& fileName, const QByteArray& content)
{
    QByteArray body;
    const auto field = [&](const QByteArray& name, const QByteArray& value) {
        body += "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    field("name", "Tablo");
    field("body", "Test");
    field("source_type", "file");
    body += "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName +
            "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n--b--\r\n";
    return body;
}

} // namespace

// The tests go from the stream guard alone, over raw connections to a running service, to the
// workbook reader as a process of its own. Each test that needs a service starts a new one; the
// temporary directory is what they share.
class TestDemoUploadLimits : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A workbook reader that takes two seconds and finds one number.
    QString slowReader()
    {
        const QString reader = m_dir.filePath("slow-reader");
        // Two tests call this with the same path. After the first call the file is no longer
        // writable for its owner, so a second open may fail; the script already there has the same
        // content and stays in use.
        QFile script(reader);
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\nsleep 2\nprintf '5321234567\\000'\n");
        script.close();
        QFile::setPermissions(reader, QFile::ReadOwner | QFile::ExeOwner);
        return reader;
    }

private slots:
    // The guard alone, fed in pieces as a connection would deliver them.
    void guardFollowsTheStream_data()
    {
        // The rows are written for the guard built in the test below, with 100 as its body limit
        // and 256 for the head.
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("verdict");
        const auto pass = int(RequestStreamGuard::Verdict::pass);
        const auto tooLarge = int(RequestStreamGuard::Verdict::tooLarge);
        const auto bad = int(RequestStreamGuard::Verdict::badHead);
        QTest::newRow("small body") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello")
                                    << pass;
        QTest::newRow("length at the limit")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n") << pass;
        // One byte above the limit, with a lower-case name and two spaces before the value:
        // neither spelling nor padding may hide the length.
        QTest::newRow("length over the limit")
            << QByteArray("POST / HTTP/1.1\r\ncontent-length:  101\r\n\r\n") << tooLarge;
        // The chunk itself has just 5 bytes. It is refused because a chunked body does not
        // announce its full length up front.
        QTest::newRow("chunked") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n")
                                 << tooLarge;
        // Twenty digits do not fit into 64 bits, so this counts as an unreadable head and not as a
        // length over the limit.
        QTest::newRow("huge length") << QByteArray(
                                            "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n")
                                     << bad;
        // Both lengths are within the limit, but they disagree about where the body ends and the
        // next head begins.
        QTest::newRow("two lengths")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\n") << bad;
        // A body that looks like a head is not read as one; the next real head is.
        QTest::newRow("second request over the limit")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 38\r\n\r\n"
                          "X / HTTP/1.1\r\nContent-Length: 999\r\n\r\n"
                          "POST / HTTP/1.1\r\nContent-Length: 500\r\n\r\n")
            << tooLarge;
        // 319 bytes without the blank line that ends a head; the guard has to give up instead of
        // waiting for more.
        QTest::newRow("head without end")
            << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(300, 'a')) << bad;
    }
    void guardFollowsTheStream()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, verdict);
        // Single bytes split every line end and header name, sevens cut at shifting places, and
        // the last size delivers all at once. The verdict must not depend on the cuts.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), stream.size()}) {
            RequestStreamGuard guard(100, 256);
            auto got = RequestStreamGuard::Verdict::pass;
            // Stops at the first verdict other than pass. The last piece is cut to what is left:
            // the 43 bytes of the small body make six sevens and a single byte.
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
        // One byte over the limit is announced and no session is sent along, so 413 shows that the
        // length is judged ahead of the sign-in.
        client.send(head("POST", "/v1/panel/bulk-sms",
                         {"Content-Type: multipart/form-data; boundary=x",
                          "Content-Length: " + QByteArray::number(maxRequestBodyBytes + 1)}));
        QVERIFY(client.waitForClose());
        QVERIFY2(client.received.startsWith("HTTP/1.1 413"), client.received.constData());
        const QByteArray body = client.received.mid(client.received.indexOf("\r\n\r\n") + 4);
        // In these answers "status" is a word for programs to read; the number stands in the
        // status line.
        QCOMPARE(QJsonDocument::fromJson(body).object().value("status").toString(),
                 QStringLiteral("file_too_large"));

        // A client that sends its body anyway still reads the answer: the connection is not reset.
        const Answer sent =
            demo.callRaw("POST", "/v1/panel/bulk-sms", QByteArray(maxRequestBodyBytes + 1, 'x'),
                         "multipart/form-data; boundary=x", demo.signIn("admin@kalvento.test"));
        QCOMPARE(sent.status, 413);
        QCOMPARE(sent.json.value("status").toString(), QStringLiteral("file_too_large"));
    }

    void chunkedBodyIsRefused()
    {
        DemoFixture demo;
        QVERIFY(demo.started());
        RawClient client;
        QVERIFY(client.open(demo.service().port()));
        // 400 is hexadecimal for the 1024 spaces that follow. The closing chunk is never sent, so
        // the refusal cannot depend on reaching the end of the body.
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
        // Both requests go out in one write, so the second head follows directly on the first body
        // and must be found there.
        client.send(login + login);
        QVERIFY(client.waitForAnswers(2));
        QCOMPARE(client.received.count("HTTP/1.1 401"), 2);
        // Drops the two 401 answers; otherwise the check for 413 at the start of the buffer would
        // see the first of them.
        client.received.clear();
        client.send(head("POST", "/v1/auth/login", {"Content-Length: 999999999"}));
        QVERIFY(client.waitForClose());
        QVERIFY2(client.received.startsWith("HTTP/1.1 413"), client.received.constData());
    }

    // Crafted workbooks stop the reader at one of its limits (exit status 3), quickly and before it
    // has unpacked them; a workbook within the limits is read.
    void craftedWorkbooksStopAtALimit_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("exitCode");
        // Zeros deflate about a thousandfold: under a MB of zip holds 640 MB.
        const QByteArray zeros(128 * 1024 * 1024, '\0');
        // The five sheets share one buffer of 128 MB, so the test does not need the full unpacked
        // size in memory itself.
        Entries bomb;
        for (int i = 0; i < 5; ++i)
            bomb.append({"xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml", zeros});
        QTest::newRow("zip bomb") << bomb << 3;
        QTest::newRow("a million cells") << Entries{{"xl/worksheets/sheet1.xml", sheetOf(1'000'000)}} << 3;
        // One cell per sheet keeps the total tiny, which leaves the number of sheets as the thing
        // that stops the reader.
        Entries sheets;
        for (int i = 0; i < 65; ++i)
            sheets.append({"xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml", sheetOf(1)});
        QTest::newRow("65 sheets") << sheets << 3;
        // 500,001 shared strings beside a sheet with a single cell: the table has to be counted
        // too, not just the cells.
        QByteArray strings = "<sst>";
        for (int i = 0; i < 500'001; ++i)
            strings += "<si><t>x</t></si>";
        QTest::newRow("string table over the cell limit")
            << Entries{{"xl/sharedStrings.xml", strings + "</sst>"}, {"xl/worksheets/sheet1.xml", sheetOf(1)}}
            << 3;
        QTest::newRow("within the limits") << Entries{{"xl/worksheets/sheet1.xml", sheetOf(400'000)}} << 0;
    }
    void craftedWorkbooksStopAtALimit()
    {
        QFETCH(Entries, entries);
        QFETCH(int, exitCode);
        const QString path = m_dir.filePath("crafted.xlsx");
        QVERIFY(writeWorkbook(path, entries));
        QProcess reader;
        // Nothing here looks at the output, and QProcess would otherwise collect it in memory.
        reader.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        reader.start(XlsReader::installed().program, {"--xlsx", path});
        QVERIFY(reader.waitForFinished(20000));
        // Checked before the code, since an exit code means nothing after a crash; the reader has
        // to stop by its own decision.
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), exitCode);
        // Timed for refusals alone, process start included. A workbook that is read to the end may
        // take longer.
        if (exitCode != 0)
            QCOMPARE_LT(timer.elapsed(), 5000);
    }

    // While a workbook takes its time in the reader, the service answers other clients, and the
    // upload is answered when the reader is done.
    void otherClientsAreServedDuringASlowRead()
    {
        const QString reader = slowReader();
        DemoOptions options = DemoFixture::testOptions();
        options.workbookReader = reader;
        DemoFixture demo(options);
        QVERIFY(demo.started());
        const QString token = demo.signIn("admin@kalvento.test");
        QVERIFY(!token.isEmpty());

        QNetworkAccessManager nam;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/v1/panel/bulk-sms").arg(demo.service().port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "multipart/form-data; boundary=b");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* upload = nam.post(request, multipartUpload("list.xlsx", "any bytes"));
        // Must time out. Those 300 ms also run the event loop, which is what sends the upload and
        // gets it under way before the next request.
        QVERIFY(QTest::qWaitFor([&] { return upload->isFinished(); }, 300) == false);

        const Answer balance = demo.call("GET", "/v1/balance", {}, token);
        QCOMPARE(balance.status, 200);
        // The script sleeps for two seconds, so a balance held back until it ends would miss this
        // bound.
        QCOMPARE_LT(balance.elapsedMs, 1000);
        // Proves the overlap: the balance was answered while the upload was still open.
        QVERIFY(!upload->isFinished());

        QVERIFY(QTest::qWaitFor([&] { return upload->isFinished(); }, 10000));
        QCOMPARE(upload->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        const QJsonObject data = QJsonDocument::fromJson(upload->readAll()).object().value("data").toObject();
        QCOMPARE(data.value("total_recipients").toInt(), 1);
        delete upload;
    }

    // Requests sent one after another on one connection are answered in that order, also when the
    // first waits for its workbook.
    void answersKeepTheOrderOfTheirRequests()
    {
        DemoOptions options = DemoFixture::testOptions();
        options.workbookReader = slowReader();
        DemoFixture demo(options);
        QVERIFY(demo.started());
        const QByteArray token = demo.signIn("admin@kalvento.test").toUtf8();
        const QByteArray form = multipartUpload("list.xlsx", "any bytes");
        RawClient client;
        QVERIFY(client.open(demo.service().port()));
        // Upload and balance request leave in one write. The balance needs no workbook and could
        // be ready first, yet its answer has to wait.
        client.send(head("POST", "/v1/panel/bulk-sms",
                         {"Authorization: Bearer " + token, "Content-Type: multipart/form-data; boundary=b",
                          "Content-Length: " + QByteArray::number(form.size())}) +
                    form + head("GET", "/v1/balance", {"Authorization: Bearer " + token}));
        QVERIFY(client.waitForAnswers(2));
        const qsizetype created = client.received.indexOf("HTTP/1.1 201");
        const qsizetype balance = client.received.indexOf("HTTP/1.1 200");
        // indexOf() gives -1 for a missing answer, so without the first condition a lost 201 would
        // count as coming before the 200.
        QVERIFY2(created >= 0 && balance > created, client.received.left(400).constData());
    }
};

QTEST_GUILESS_MAIN(TestDemoUploadLimits)
#include "tst_demo_upload_limits.moc"
