/*
 * Runs the real service as a child process and checks what its state file holds after SIGKILL,
 * SIGTERM or SIGINT. ServiceProcess starts and ends the program, and Client talks to it over HTTP.
 * Each test works in one temporary directory: a first service takes sends and is ended, then a
 * second one opens the same file and must show them. The first must be gone before the second
 * starts, which the inner blocks and the waits for the process ensure.
 */
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

using namespace kalvento::demo;

namespace {

// The demo service program running in a child process on a free port.
class ServiceProcess {
public:
    // Port 0 lets the system choose a free port, so the address must be read from the output. The
    // high rate limits keep the flood of sends from being refused. The constructor does not wait;
    // call waitUntilListening before any request.
    explicit ServiceProcess(const QString& stateFile)
    {
        m_process.setProgram(QStringLiteral(DEMO_SERVICE_PROGRAM));
        m_process.setArguments({"--port", "0", "--state", stateFile, "--quiet", "--send-rate-limit", "100000",
                                "--rate-limit", "100000"});
        // Errors go straight to the test's own stderr, while stdout stays readable for the
        // address.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    // Also covers a test that returns early on a failed check. After killHard or endsCleanlyOn has
    // seen the process end, there is nothing left to do.
    ~ServiceProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(10000);
        }
    }

    // The base URL once the service says where it listens.
    QString waitUntilListening()
    {
        static const QRegularExpression listening(
            QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QByteArray output;
        // The 30 seconds apply to each wait for output. If the time runs out or the process ends,
        // the result is empty, which callers must check.
        while (m_process.waitForReadyRead(30000)) {
            output += m_process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch())
                return match.captured(1);
        }
        return {};
    }

    void killHard()
    {
        m_process.kill(); // SIGKILL: no chance to close or flush anything
        // Waits until the process is gone, so that the next service does not share the state file
        // with it.
        m_process.waitForFinished(10000);
    }

    // A signal as `kill` or Ctrl+C sends it; whether the program then ended by itself with status 0.
    bool endsCleanlyOn(int signal)
    {
        ::kill(m_process.processId(), signal);
        // A process that dies from the signal reports CrashExit. NormalExit with code 0 therefore
        // shows that the program handled the signal and finished by itself.
        return m_process.waitForFinished(10000) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }

private:
    QProcess m_process;
};

// Each client has its own network manager and so its own pool of connections.
class Client {
public:
    explicit Client(QString base) : m_base(std::move(base)) {}

    // Returns at once. The caller disposes of the reply, through finished or its own handler. An
    // empty token sends no Authorization header, as sign-in needs.
    QNetworkReply* post(const QString& path, const QJsonObject& body, const QString& token = {})
    {
        QNetworkRequest request = make(path, token);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return m_nam.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    QJsonObject get(const QString& path, const QString& token)
    {
        QNetworkReply* reply = m_nam.get(make(path, token));
        return finished(reply);
    }

    // Runs the event loop until the reply is done, and aborts it after 30 seconds. The HTTP status
    // is not looked at: an answer that is not a JSON object gives an empty object, and lookups in
    // it give defaults.
    static QJsonObject finished(QNetworkReply* reply)
    {
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000))
            reply->abort();
        // Deletion waits for the event loop, so the reply can still be read on the next line.
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    QString signIn()
    {
        return finished(post("/v1/auth/login",
                             {{"email", "admin@kalvento.test"}, {"password", "Demo1234!secure"}}))
            .value("access_token")
            .toString();
    }

private:
    QNetworkRequest make(const QString& path, const QString& token)
    {
        QNetworkRequest request(QUrl(m_base + path));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return request;
    }

    QString m_base;
    QNetworkAccessManager m_nam;
};

} // namespace

class TestDemoDurability : public QObject {
    Q_OBJECT

private slots:
    void acknowledgedSendsSurviveAKill();
    void terminationClosesTheDatabase_data();
    void terminationClosesTheDatabase();
};

void TestDemoDurability::acknowledgedSendsSurviveAKill()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stateFile = dir.filePath("state.db");
    constexpr int wanted = 120;
    // Several connection pools, so that many sends share each commit group.
    constexpr int pools = 4;
    // QNetworkAccessManager runs up to six HTTP/1.1 requests to one host at a time, so four pools
    // keep 24 sends under way.
    constexpr int inFlight = 6; // per pool

    // Ids of the sends answered with 200: the promises that the restarted service must have kept.
    QSet<qint64> acknowledged;
    QString token;
    {
        ServiceProcess service(stateFile);
        const QString base = service.waitUntilListening();
        QVERIFY(!base.isEmpty());
        // Keep many sends in flight and kill the service the moment enough were answered, right after
        // the last answer: the kill also meets sends whose group is still being committed.
        bool killed = false;
        // Posts one send, and its handler posts the next on the same client, so the number in
        // flight stays constant. It is a std::function because the lambda calls itself by name.
        // The clients are declared after it and thus destroyed first, so no reply outlives what
        // the handler refers to.
        std::function<void(Client&)> sendOne = [&](Client& client) {
            QNetworkReply* reply = client.post(
                "/v1/sms/send", {{"recipients", QJsonArray{"905321112233"}}, {"body", "Kalıcı mı?"}}, token);
            QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
                reply->deleteLater();
                if (killed)
                    return;
                const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
                if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
                    acknowledged.insert(answer.value("data").toObject().value("id").toInteger());
                // The flag is set before the kill. Requests broken by the kill also finish, and
                // their handlers then see it and send nothing more.
                if (acknowledged.size() >= wanted) {
                    killed = true;
                    service.killHard();
                    return;
                }
                sendOne(client);
            });
        };
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < pools; ++i)
            clients.push_back(std::make_unique<Client>(base));
        token = clients.front()->signIn();
        QVERIFY(!token.isEmpty());
        for (auto& client : clients)
            for (int i = 0; i < inFlight; ++i)
                sendOne(*client);
        QVERIFY(QTest::qWaitFor([&] { return killed; }, 60000));
        // Confirms that the service died from the signal and did not exit by itself first.
        QCOMPARE(service.exitStatus(), QProcess::CrashExit);
    }

    ServiceProcess restarted(stateFile);
    const QString base = restarted.waitUntilListening();
    QVERIFY(!base.isEmpty());
    Client client(base);

    // Every answered send is in the ledger.
    QSet<qint64> inLedger;
    QJsonArray rows;
    QString cursor;
    // Follows next_cursor until it is empty, gathering the whole history. The cursor is
    // percent-encoded because it is placed in a query string.
    do {
        QString path = QStringLiteral("/v1/panel/balance/history?per_page=100");
        if (!cursor.isEmpty())
            path += "&cursor=" + QString::fromLatin1(QUrl::toPercentEncoding(cursor));
        const QJsonObject page = client.get(path, token); // the token outlived the kill too
        for (const QJsonValue& row : page.value("data").toArray()) {
            rows.append(row);
            const QString note = row.toObject().value("note").toString();
            // The send's id follows the five characters of the prefix: "SMS #42" gives 42.
            if (note.startsWith("SMS #"))
                inLedger.insert(note.mid(5).toLongLong());
        }
        cursor = page.value("meta").toObject().value("next_cursor").toString();
    } while (!cursor.isEmpty());
    QVERIFY(!rows.isEmpty());
    // Checked in one direction only. The ledger may hold more sends, committed just before the
    // kill but never answered.
    for (qint64 id : acknowledged)
        QVERIFY2(inLedger.contains(id),
                 qPrintable(QStringLiteral("send %1 was answered but is lost").arg(id)));
    // The balance and the newest ledger row agree: no send is half-written.
    const QJsonObject balance = client.get("/v1/balance", token);
    QCOMPARE(balance.value("balance").toInteger(),
             rows.first().toObject().value("balance_after").toInteger());

    QString error;
    // Opens the file beside the running service to check what the API does not show.
    auto db = Database::open(stateFile, Database::Sync::Full, &error);
    QVERIFY2(db, qPrintable(error));
    Sql check(*db, "PRAGMA integrity_check");
    QVERIFY(check.next());
    QCOMPARE(check.text(0), QStringLiteral("ok"));
    // Looks for messages without their ledger row, including unanswered ones. A send cut off by
    // the kill must have left both rows or neither.
    Sql orphans(*db,
                "SELECT count(*) FROM messages m WHERE NOT EXISTS"
                " (SELECT 1 FROM ledger l WHERE l.tenant_id = m.tenant_id AND l.note = 'SMS #' || m.id)");
    QVERIFY(orphans.next());
    QCOMPARE(orphans.integer(0), 0);
}

void TestDemoDurability::terminationClosesTheDatabase_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// A stopped service leaves one file: the log is written back and removed, and what was sent is there
// on the next start.
void TestDemoDurability::terminationClosesTheDatabase()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stateFile = dir.filePath("state.db");

    // Declared outside the block because both values are compared with the second service after
    // the first has ended.
    QString token;
    qint64 balance = 0;
    {
        ServiceProcess service(stateFile);
        const QString base = service.waitUntilListening();
        QVERIFY(!base.isEmpty());
        Client client(base);
        token = client.signIn();
        QVERIFY(!token.isEmpty());
        const QJsonObject sent = Client::finished(client.post(
            "/v1/sms/send", {{"recipients", QJsonArray{"905321112233"}}, {"body", "Kapanış"}}, token));
        QVERIFY(sent.value("data").toObject().contains("id"));
        // Read after the send, so the value already includes its cost.
        balance = client.get("/v1/balance", token).value("balance").toInteger();
        // Proves that there is a log to write back; otherwise the file list below would show
        // nothing about the shutdown.
        QVERIFY(QFile::exists(stateFile + "-wal"));
        QVERIFY(service.endsCleanlyOn(signal));
    }
    // The exact list also rules out a leftover -shm file. SQLite removes both companions when the
    // last connection closes properly.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"state.db"});

    ServiceProcess restarted(stateFile);
    const QString base = restarted.waitUntilListening();
    QVERIFY(!base.isEmpty());
    Client client(base);
    // One row a page returns just the newest entry, which must be the send made before the stop.
    // The old token is still accepted.
    const QJsonObject history = client.get("/v1/panel/balance/history?per_page=1", token);
    QVERIFY(history.value("data").toArray().first().toObject().value("note").toString().startsWith("SMS #"));
    QCOMPARE(client.get("/v1/balance", token).value("balance").toInteger(), balance);
}

QTEST_GUILESS_MAIN(TestDemoDurability)
#include "tst_demo_durability.moc"
