// A bulk campaign upload of a generated 10 MB CSV through the client's own HTTP client to the demo
// service program: how much the client's resident memory grows while the file goes up (it is streamed
// from disk, never read whole) and how fast it goes. A measurement, not a test: it fails only when the
// upload does not go through.

#include "ApiClient.h"
#include "PanelApi.h"
#include "SecureStore.h"
#include "TokenStorage.h"
#include "TransferWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <QCoroTask>

namespace {

using namespace kalvento;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Resident memory of this process in KiB (VmRSS), and its peak (VmHWM).
qint64 statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For a line such as "VmRSS:   51234 kB", cutting off the field and its colon and trimming
    // leaves "51234 kB", whose first word is the figure. A file that cannot be opened or a field
    // that is not there gives -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The token lives only for this run.
class RunStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // A key that was never written reads as nullopt, which is not the same as a stored empty
        // string.
        co_return _values.contains(key) ? std::optional(_values.value(key)) : std::nullopt;
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        _values.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override
    {
        _values.remove(key);
        co_return;
    }

private:
    QHash<QString, QString> _values;
};

// Rows of names and notes around a few numbers, just under the service's 10 MB limit.
QString writeCsv(const QString& dir, qint64 bytes)
{
    const QString path = dir + QStringLiteral("/numbers.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("ad;telefon;not\n");
    qint64 row = 0;
    // Stopping 200 bytes early keeps the file below the target: a row is well under 200 bytes, so
    // the last one cannot cross it. For the 10481664 bytes main asks for, rows stop once the size
    // reaches 10481464.
    while (file.size() < bytes - 200) {
        // The numbers run from 5320010000 to 5320010499 and then start over, so row 500 repeats
        // the number of row 0; the file holds many more rows than distinct numbers.
        file.write(QByteArray("Kişi ") + QByteArray::number(row) + ";53200" +
                   QByteArray::number(10000 + row % 500) + ";uzun bir not, demo yükü için yazılmış satır " +
                   QByteArray::number(row) + "\n");
        ++row;
    }
    return path;
}

// Turns the event loop for up to 15 s until the reply has finished. A refused connection, an error
// answer or a body without a token all give an empty array, which lets main use this as its test
// for a service that is up.
QByteArray signIn(quint16 port)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/auth/login").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.post(request, QJsonDocument(QJsonObject{{"email", "admin@kalvento.test"},
                                                                           {"password", "Demo1234!secure"},
                                                                           {"device_name", "bench"}})
                                                     .toJson());
    QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000);
    const QByteArray token =
        QJsonDocument::fromJson(reply->readAll()).object().value("access_token").toString().toUtf8();
    reply->deleteLater();
    return token;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The port must be known before the service starts, as its output is not read here. A process
    // id of 4237 gives 18627.
    const quint16 port = 18620 + quint16(QCoreApplication::applicationPid() % 10);
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(QStringLiteral(DEMO_SERVICE_PROGRAM), {QStringLiteral("--port"), QString::number(port)});
    // A started process is not yet a listening one, so sign-in is tried again and again for up to
    // 20 s until it yields a token. The condition throws that token away, hence the second sign-in
    // below.
    if (!service.waitForStarted() || !QTest::qWaitFor([&] { return signIn(port).size() > 0; }, 20000)) {
        out() << "the demo service did not start" << Qt::endl;
        return 1;
    }
    const QByteArray token = signIn(port);

    QTemporaryDir dir;
    const QString csv = writeCsv(dir.path(), 10 * 1024 * 1024 - 4096);
    const qint64 size = QFileInfo(csv).size();

    // The client gets a bare pointer to the storage, so the storage is declared first and
    // destroyed last. The token has to be in it before the first authorised request.
    auto storage = std::make_unique<TokenStorage>(std::make_shared<RunStore>());
    QCoro::waitFor(storage->setToken(QString::fromUtf8(token)));
    ApiClient client(
        storage.get(), QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), [] {}, [](QString) {});
    PanelApi api(&client);

    PanelApi::BulkCampaignRequest campaign;
    campaign.name = QStringLiteral("Benchmark");
    campaign.body = QStringLiteral("Merhaba");
    campaign.sourceType = QStringLiteral("file");
    campaign.filePath = csv;
    TransferWatch watch;
    qint64 peakSent = 0;
    QElapsedTimer clock;
    qint64 uploadNs = 0;
    qint64 progressReports = 0;
    QObject::connect(&watch, &TransferWatch::progressed, [&](qint64 sent, qint64 total) {
        ++progressReports;
        peakSent = qMax(peakSent, sent);
        // Keeps the moment of the first report in which everything is sent; later reports with the
        // same figures do not move it. A total of 0 or less says nothing about completion and is
        // passed over.
        if (sent == total && total > 0 && uploadNs == 0)
            uploadNs = clock.nsecsElapsed();
    });

    // Read after sign-in, CSV writing and client construction, so what those left in memory
    // belongs to the baseline and not to the growth.
    const qint64 rssBefore = statusKiB("VmRSS");
    qint64 rssPeakDuring = rssBefore;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { rssPeakDuring = qMax(rssPeakDuring, statusKiB("VmRSS")); });
    // The samples are taken by the event loop that waitFor turns while the upload runs. VmHWM
    // would not do instead: it would also hold any peak from before the baseline.
    sampler.start(5);
    clock.start();
    int status = 0;
    QString failure;
    try {
        const QJsonObject created = QCoro::waitFor(api.createBulkSms(campaign, &watch));
        // The call returns just the answer's JSON, so a return without an exception is recorded as
        // 201, the value the exit code is decided on.
        status = 201;
        out() << "campaign " << created.value("id").toInteger() << " with "
              << created.value("total_recipients").toInteger() << " recipients" << Qt::endl;
    } catch (const ApiException& e) {
        status = e.status;
        failure = e.message();
    }
    const qint64 totalNs = clock.nsecsElapsed();
    sampler.stop();
    // One more sample after the loop has ended, for memory taken since the timer last fired.
    rssPeakDuring = qMax(rssPeakDuring, statusKiB("VmRSS"));
    service.terminate();
    service.waitForFinished(5000);

    // The rate is based on the size of the file, not on the bytes of the request body: 10 MiB sent
    // in 50 ms is 200 MiB/s.
    const double mib = double(size) / (1024.0 * 1024.0);
    out() << "file: " << size << " bytes (" << QString::number(mib, 'f', 2) << " MiB), sent " << peakSent
          << " bytes of the body (" << progressReports << " progress reports)" << Qt::endl;
    out() << "client RSS before: " << rssBefore << " KiB, highest while uploading: " << rssPeakDuring
          << " KiB, growth: " << (rssPeakDuring - rssBefore) << " KiB" << Qt::endl;
    out() << "upload: " << QString::number(double(uploadNs) / 1e6, 'f', 1) << " ms, "
          << QString::number(mib / (double(uploadNs) / 1e9), 'f', 1) << " MiB/s; whole request with the "
          << "service's answer: " << QString::number(double(totalNs) / 1e6, 'f', 1) << " ms, status "
          << status << Qt::endl;
    if (status != 201) {
        out() << "the upload failed: " << failure << Qt::endl;
        return 1;
    }
    return 0;
}
