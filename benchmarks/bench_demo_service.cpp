// Load on the demo service program: many keep-alive clients on loopback, one kind of call at a time for
// a fixed time, with requests per second and the median and 99th-percentile latency of each call.
// Last, balance reads alone and while other clients keep uploading a crafted workbook, side by side.
// A measurement, not a test: it passes or fails on nothing but errors.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QTextStream& out()
{
    // One stream for the whole program, built on first use; each Qt::endl flushes it, so a phase's
    // line shows as soon as the phase ends.
    static QTextStream stream(stdout);
    return stream;
}

// Who makes a call: the reseller holds the most credit (enough for every send of a run) and is the one
// with sub-customers; the first tenant holds the most contacts, messages and audit events.
enum class Account { reseller, admin };

// An empty body makes requestBytes leave out the content headers. The account picks the set of
// tokens the call is sent with.
struct Call {
    QString name;
    QByteArray method;
    QByteArray path;
    QByteArray body;
    Account account = Account::reseller;
};

// The first page of each screen area, as the client asks for it.
const QList<Call> calls{
    {"balance", "GET", "/v1/balance", {}},
    {"history", "GET", "/v1/panel/balance/history?per_page=30", {}},
    {"send", "POST", "/v1/sms/send", R"({"recipients":["905321112233"],"body":"Benchmark"})"},
    {"messages", "GET", "/v1/sms?per_page=30", {}, Account::admin},
    {"contacts", "GET", "/v1/panel/contacts?per_page=30", {}, Account::admin},
    {"bulk", "GET", "/v1/panel/bulk-sms?per_page=20", {}, Account::admin},
    {"reports", "GET", "/v1/panel/reports", {}, Account::admin},
    {"audit", "GET", "/v1/panel/audit-logs?per_page=50", {}, Account::admin},
    {"rules", "GET", "/v1/panel/rules", {}, Account::admin},
    {"campaigns", "GET", "/v1/panel/campaigns", {}, Account::admin},
    {"birthday", "GET", "/v1/panel/birthday", {}, Account::admin},
    {"channels", "GET", "/v1/panel/channels/settings", {}, Account::admin},
    {"payments", "GET", "/v1/panel/payments", {}, Account::admin},
    {"resellers", "GET", "/v1/panel/reseller/children", {}},
    {"settings", "GET", "/v1/panel/settings", {}, Account::admin},
};

// Builds the whole request once, and a LoadClient then sends the same bytes again and again. No
// Connection header is set, because HTTP/1.1 keeps the connection open by default and the clients
// depend on that.
QByteArray requestBytes(const Call& call, const QByteArray& token)
{
    QByteArray request = call.method + ' ' + call.path +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: application/json\r\n"
                         "Accept-Language: tr\r\nAuthorization: Bearer " +
                         token + "\r\n";
    if (!call.body.isEmpty())
        request +=
            "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(call.body.size()) +
            "\r\n";
    return request + "\r\n" + call.body;
}

// What the clients of one phase saw.
struct Tally {
    // In order of arrival until runPhase sorts them.
    QList<qint64> latenciesNs;
    QMap<int, qint64> statuses; // 0: the connection failed
};

// A crafted recipient list: an XLSX of a few hundred kB whose sheet lists a million cells.
QByteArray craftedWorkbook(const QString& path)
{
    QByteArray sheet = "<worksheet><sheetData><row>";
    // A million cells of 15 bytes make about 15 MB of XML, and being one repeated piece it
    // deflates to a small fraction of that.
    for (int i = 0; i < 1'000'000; ++i)
        sheet += "<c><v>7</v></c>";
    sheet += "</row></sheetData></worksheet>";
    // The list in the loop below needs pairs of one type. The address of the non-const sheet would
    // give a different pointer type from that of the const workbook, so it is taken through a
    // const reference.
    const QByteArray& sheetXml = sheet;
    const QByteArray workbook = "<?xml version=\"1.0\"?><workbook/>";
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto& [name, bytes] :
         {std::pair("xl/workbook.xml", &workbook), std::pair("xl/worksheets/sheet1.xml", &sheetXml)}) {
        // The last argument, 0, leaves the buffer in our hands: libzip neither copies nor frees
        // it. It reads the bytes when the archive is closed, so both arrays must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes->constData(), quint64(bytes->size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0)
            return {};
    }
    // Closing is what compresses and writes the file, so it has to come before the file is read
    // back.
    if (zip_close(archive) != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds one multipart request with boundary "b": three text fields, then the workbook as the file
// part, ended by "--b--". The length is taken once the body is complete, so it covers the
// delimiters as well as the workbook. The text "--b" on a line of its own must not occur inside a
// part.
QByteArray uploadBytes(const QByteArray& workbook, const QByteArray& token)
{
    QByteArray body;
    for (const auto& [name, value] :
         {std::pair("name", "Bench"), std::pair("body", "Benchmark"), std::pair("source_type", "file")})
        body += QByteArray("--b\r\nContent-Disposition: form-data; name=\"") + name + "\"\r\n\r\n" + value +
                "\r\n";
    body += "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"list.xlsx\"\r\n\r\n" +
            workbook + "\r\n--b--\r\n";
    return "POST /v1/panel/bulk-sms HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: application/json\r\n"
           "Authorization: Bearer " +
           token + "\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// One keep-alive connection that sends the same request again as soon as the answer is complete.
class LoadClient : public QObject {
public:
    // The signals are connected before connectToHost, so none can be missed. The first request
    // goes out on connected, and from then on each complete answer sends the next. The tally is
    // held by reference and must outlive the client.
    LoadClient(quint16 port, QByteArray request, Tally& tally) : m_request(std::move(request)), m_tally(tally)
    {
        connect(&m_socket, &QTcpSocket::connected, this, [this] { sendNext(); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
        // An error counts as a failure only while an answer is due. Clearing the busy flag keeps
        // the drain in runPhase from waiting for a dead connection. Nothing reconnects, so this
        // client sends no more in its phase.
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
            if (m_busy)
                ++m_tally.statuses[0];
            m_busy = false;
        });
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    // Only sets a flag: a request already sent still gets its answer read and counted, and after
    // that sendNext sends nothing, so busy() turns false.
    void stop() { m_stopping = true; }
    bool busy() const { return m_busy; }

private:
    void sendNext()
    {
        if (m_stopping)
            return;
        m_busy = true;
        // Started before the write, so the latency runs from handing over the request to having
        // the whole answer.
        m_timer.start();
        m_socket.write(m_request);
    }

    // An answer may arrive in several pieces, so they are gathered until the head and the
    // announced body are there. With headEnd at 120 and a Content-Length of 300, the answer is
    // complete at 120 + 4 + 300 = 424 bytes. Without that header it is taken to end with the head.
    void read()
    {
        m_buffer += m_socket.readAll();
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = m_buffer.left(headEnd);
        // The leading line break ties the match to the start of a header line, so a longer name
        // that merely ends in content-length does not match.
        static const QRegularExpression lengthHeader(QStringLiteral("\\r\\ncontent-length:\\s*(\\d+)"),
                                                     QRegularExpression::CaseInsensitiveOption);
        const auto length = lengthHeader.match(QString::fromLatin1(head));
        const qsizetype total = headEnd + 4 + (length.hasMatch() ? length.captured(1).toLongLong() : 0);
        if (m_buffer.size() < total)
            return;
        m_tally.latenciesNs.append(m_timer.nsecsElapsed());
        // In "HTTP/1.1 200 OK" the status code is the three characters from position 9.
        ++m_tally.statuses[head.mid(9, 3).toInt()];
        m_buffer.remove(0, total);
        // Must come before sendNext, which sets the flag again only if it really sends; the other
        // way round the client would look idle with a request under way.
        m_busy = false;
        sendNext();
    }

    QTcpSocket m_socket;
    QByteArray m_request;
    QByteArray m_buffer;
    QElapsedTimer m_timer;
    // Shared by the clients of one group. They all run in the same event loop, so no lock is
    // needed.
    Tally& m_tally;
    bool m_busy = false;
    bool m_stopping = false;
};

// Takes the value at position share × n and does not interpolate. The list must be in ascending
// order. With 150 values the median is index 75, and the 99th percentile is 148.5 cut to index
// 148. The cap at n - 1 keeps a share of 1 inside the list.
double percentileMs(QList<qint64> sortedNs, double share)
{
    if (sortedNs.isEmpty())
        return 0.0;
    const qsizetype index = qMin(sortedNs.size() - 1, qsizetype(share * double(sortedNs.size())));
    return double(sortedNs[index]) / 1e6;
}

// Runs `call` on `tokens.size()` connections for `seconds`; prints one line; false on any answer but
// 2xx and 429. `beside` is sent over and over on connections of its own meanwhile; `rate` gets the
// calls per second.
bool runPhase(const Call& call, quint16 port, const QList<QByteArray>& tokens, int seconds,
              const QList<QByteArray>& beside = {}, double* rate = nullptr)
{
    // Both tallies are declared before the clients, which hold references to them, so they are
    // destroyed after them.
    Tally tally;
    Tally besideTally;
    std::vector<std::unique_ptr<LoadClient>> clients;
    for (const QByteArray& request : beside)
        clients.push_back(std::make_unique<LoadClient>(port, request, besideTally));
    for (const QByteArray& token : tokens)
        clients.push_back(std::make_unique<LoadClient>(port, requestBytes(call, token), tally));
    QElapsedTimer elapsed;
    elapsed.start();
    // A real event loop: QTest::qWait sleeps 10 ms between its turns, and every answer would wait for
    // the next turn, which the latencies would then show.
    QEventLoop loop;
    // Ends the measuring time; up to here each connection sends again as soon as it has its
    // answer.
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    for (auto& client : clients)
        client->stop();
    // Answers still on their way count; the time they took does too.
    QElapsedTimer draining;
    draining.start();
    QTimer poll;
    // Looks every millisecond whether a client still waits and ends the drain when none does, or
    // after 10 s. Answers later than that are in no tally.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (draining.elapsed() > 10000 ||
            std::none_of(clients.begin(), clients.end(), [](const auto& c) { return c->busy(); }))
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    // Includes the drain, as the answers that came in it are counted: 3000 answers over 30.2 s
    // make 99 per second, not 100.
    const double spent = double(elapsed.nsecsElapsed()) / 1e9;

    // percentileMs depends on this order.
    std::sort(tally.latenciesNs.begin(), tally.latenciesNs.end());
    QStringList statuses;
    bool clean = true;
    for (auto it = tally.statuses.begin(); it != tally.statuses.end(); ++it) {
        statuses.append(QStringLiteral("%1×%2")
                            .arg(it.key() == 0 ? QStringLiteral("failed") : QString::number(it.key()))
                            .arg(it.value()));
        // Failed connections are stored under 0 and so make the phase unclean, like any code
        // outside 2xx other than 429.
        clean = clean && ((it.key() >= 200 && it.key() < 300) || it.key() == 429);
    }
    // The uploads' answers are printed but leave the result alone, so refused uploads do not fail
    // the run.
    for (auto it = besideTally.statuses.begin(); it != besideTally.statuses.end(); ++it)
        statuses.append(QStringLiteral("upload:%1×%2")
                            .arg(it.key() == 0 ? QStringLiteral("failed") : QString::number(it.key()))
                            .arg(it.value()));
    if (rate)
        *rate = double(tally.latenciesNs.size()) / spent;
    // The field widths match the heading that main prints; change the two together.
    out() << QStringLiteral("%1 %2 %3 %4 %5  %6")
                 .arg(call.name, -8)
                 .arg(tally.latenciesNs.size(), 9)
                 .arg(double(tally.latenciesNs.size()) / spent, 10, 'f', 0)
                 .arg(percentileMs(tally.latenciesNs, 0.5), 10, 'f', 2)
                 .arg(percentileMs(tally.latenciesNs, 0.99), 10, 'f', 2)
                 .arg(statuses.join(' '))
          << Qt::endl;
    return clean;
}

// Uses blocking socket calls and needs no event loop. "Connection: close" has the service end the
// connection after its answer, which ends the read loop at once instead of after the 5 s wait. A
// failed connection, a refusal or an answer that is not JSON gives an empty token.
QByteArray signIn(quint16 port, const QString& email, const QString& password)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    const QByteArray body =
        QJsonDocument(QJsonObject{{"email", email}, {"password", password}, {"device_name", "bench"}})
            .toJson(QJsonDocument::Compact);
    socket.write("POST /v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                 "Content-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    const QByteArray json = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    return QJsonDocument::fromJson(json).object().value("access_token").toString().toUtf8();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Load on the demo service, one call at a time."));
    parser.addHelpOption();
    parser.addOptions({
        {"service", "The demo service program.", "path", QStringLiteral(DEMO_SERVICE_PROGRAM)},
        {"clients", "Concurrent keep-alive connections (default 50).", "n", "50"},
        {"seconds", "Length of each call's run (default 30).", "s", "30"},
        {"calls",
         "Calls to run, in order (default: all; --list names them; \"xlsx\" is balance reads "
         "alone and beside crafted workbook uploads).",
         "list"},
        {"uploaders", "Connections uploading the crafted workbook in the xlsx run (default 2).", "n", "2"},
        {"list", "Print the calls and exit."},
        {"sync", "The service's --sync mode: full or normal (default full).", "mode", "full"},
    });
    parser.process(app);
    // Text that is not a number converts to 0 and is raised to 1; 900 clients are cut to 500.
    const int clientCount = qBound(1, parser.value("clients").toInt(), 500);
    const int seconds = qBound(1, parser.value("seconds").toInt(), 300);

    // Handled before the service is started, so listing the calls works without it.
    if (parser.isSet("list")) {
        for (const Call& call : calls)
            out() << QStringLiteral("%1 %2 %3")
                         .arg(call.name, -10)
                         .arg(QString::fromLatin1(call.method), -5)
                         .arg(QString::fromLatin1(call.path))
                  << Qt::endl;
        out() << QStringLiteral("%1 balance alone, then beside crafted XLSX uploads").arg("xlsx", -10)
              << Qt::endl;
        return 0;
    }
    // Without --calls the value is an empty string, which splits into no names at all, and that
    // selects every call plus the xlsx run.
    QStringList chosen = parser.value("calls").split(',', Qt::SkipEmptyParts);
    if (chosen.isEmpty()) {
        for (const Call& call : calls)
            chosen.append(call.name);
        chosen.append(QStringLiteral("xlsx"));
    }

    const QString password = QStringLiteral("Demo1234!secure");
    // Declared before the process, so on an early return the process is gone before the directory
    // with its state file is removed.
    QTemporaryDir dir;
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system choose a free one, which the service then prints. The rate limits are
    // set to a million so that the figures show the service's work and not its limiter.
    service.start(parser.value("service"), {"--port", "0", "--state", dir.filePath("bench.db"), "--quiet",
                                            "--sync", parser.value("sync"), "--rate-limit", "1000000",
                                            "--send-rate-limit", "1000000", "--demo-password", password});
    quint16 port = 0;
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QByteArray printed;
    // Until the line has appeared the capture is empty and converts to 0, so reading goes on. The
    // wait gives up when the program exits or prints nothing for 30 s, and the port stays 0.
    while (port == 0 && service.waitForReadyRead(30000)) {
        printed += service.readAllStandardOutput();
        port = quint16(listening.match(QString::fromUtf8(printed)).captured(1).toUInt());
    }
    if (port == 0) {
        QTextStream(stderr) << "the demo service did not start" << Qt::endl;
        return 2;
    }

    QMap<Account, QList<QByteArray>> tokens;
    for (const auto& [account, email] : {std::pair(Account::reseller, "reseller@kalvento.test"),
                                         std::pair(Account::admin, "admin@kalvento.test")}) {
        // One sign-in per connection and account, so 50 clients take 100 sign-ins, all done before
        // anything is timed.
        for (int i = 0; i < clientCount; ++i)
            tokens[account].append(signIn(port, QString::fromLatin1(email), password));
        if (tokens[account].contains(QByteArray())) {
            QTextStream(stderr) << "sign-in failed for " << email << Qt::endl;
            return 2;
        }
    }

    out() << QStringLiteral("%1 clients, %2 s per call, --sync %3, state file on %4")
                 .arg(clientCount)
                 .arg(seconds)
                 .arg(parser.value("sync"), dir.path())
          << Qt::endl;
    out() << "call      requests      req/s  median ms     p99 ms  answers" << Qt::endl;
    bool clean = true;
    for (const QString& name : chosen) {
        // This name is not in the table of calls; it stands for two phases and a comparison of
        // their rates.
        if (name == u"xlsx") {
            const QByteArray workbook = craftedWorkbook(dir.filePath("crafted.xlsx"));
            if (workbook.isEmpty()) {
                QTextStream(stderr) << "cannot write the crafted workbook" << Qt::endl;
                return 2;
            }
            QList<QByteArray> uploads;
            const int uploaders = qBound(1, parser.value("uploaders").toInt(), 16);
            // The tokens are reused in turn when there are more uploaders than clients: with one
            // client, both default uploaders use token 0.
            for (int i = 0; i < uploaders; ++i)
                uploads.append(uploadBytes(workbook, tokens[Account::admin][i % clientCount]));
            // A copy, because its name changes for the second line. It depends on balance being
            // the first entry of the table.
            Call alone = calls.front();
            double aloneRate = 0;
            double besideRate = 0;
            // The phase stands to the left of &&, so it runs even when an earlier one was not
            // clean.
            clean = runPhase(alone, port, tokens[alone.account], seconds, {}, &aloneRate) && clean;
            alone.name = QStringLiteral("bal+xlsx");
            // The uploads are refused (422: the reader stops at its cell limit), which is their point.
            clean = runPhase(alone, port, tokens[alone.account], seconds, uploads, &besideRate) && clean;
            // With 8000 reads per second alone and 6000 beside the uploads, this prints 75. An
            // alone rate of 0 prints 0 instead of dividing by it.
            out() << QStringLiteral(
                         "balance reads beside %1 crafted XLSX uploaders (%2 kB, a million cells): "
                         "%3 %4 of the rate alone")
                         .arg(uploaders)
                         .arg(workbook.size() / 1024)
                         .arg(aloneRate > 0 ? 100.0 * besideRate / aloneRate : 0.0, 0, 'f', 0)
                         .arg(QLatin1Char('%'))
                  << Qt::endl;
            continue;
        }
        const auto call =
            std::find_if(calls.begin(), calls.end(), [&name](const Call& c) { return c.name == name; });
        if (call == calls.end()) {
            QTextStream(stderr) << "unknown call " << name << Qt::endl;
            return 2;
        }
        clean = runPhase(*call, port, tokens[call->account], seconds) && clean;
    }
    service.terminate();
    service.waitForFinished(10000);
    // 1 means that some call had an answer runPhase does not accept; 2, returned further up, means
    // that the run could not be set up or a name was unknown.
    return clean ? 0 : 1;
}
