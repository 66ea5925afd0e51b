// Bulk campaigns against a scripted service: the multipart request, the upload's cancel, the detail's
// values and the progress poll's stale answers.
#include "ActivityCenter.h"
#include "ApiClient.h"
#include "BulkCampaignForm.h"
#include "BulkSmsController.h"
#include "PanelFixture.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kalvento;
using namespace kalvento::test;

namespace {

const QString bulkPath = QStringLiteral("/v1/panel/bulk-sms");

ScriptedAnswer campaign(qint64 id, const QString& name = QStringLiteral("Mayıs"))
{
    return ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{{"id", id},
                                                                      {"name", name},
                                                                      {"status", "queued"},
                                                                      {"total_recipients", 200},
                                                                      {"sent_count", 0}}}});
}

ScriptedAnswer progress(bool active, int percent, int delayMs = 0)
{
    ScriptedAnswer answer =
        ScriptedAnswer::json(200, QJsonObject{{"status", active ? "processing" : "completed"},
                                              {"is_active", active},
                                              {"is_final", !active},
                                              {"progress_percent", percent}});
    answer.delay = std::chrono::milliseconds(delayMs);
    return answer;
}

QStringList partNames(const ReceivedRequest& request)
{
    QStringList names;
    for (const MultipartPart& part : request.multipartParts())
        names.append(QString::fromUtf8(part.name));
    return names;
}

} // namespace

class BulkSmsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    QTemporaryDir dir;

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    int arrivals(const QString& path) const
    {
        int count = 0;
        for (const ReceivedRequest& request : f->server.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // Qt opens six connections to one host; while each holds a slow request, the next one waits in Qt's
    // queue. heldDone counts the slow ones that have ended.
    int heldDone = 0;
    bool occupyEveryConnection()
    {
        const QString held = QStringLiteral("/v1/panel/held");
        ScriptedAnswer slow = ScriptedAnswer::json(200, QJsonObject{{"data", QJsonObject{}}});
        slow.delay = std::chrono::milliseconds(1500);
        f->server.on("GET", held, slow);
        heldDone = 0;
        for (int i = 0; i < 6; ++i)
            hold(held);
        return waitUntil([&] { return arrivals(held) == 6; });
    }
    // A member, not a lambda: the coroutine outlives the function that starts it.
    QCoro::Task<void> hold(QString path)
    {
        ApiRequest request = ApiRequest::get(path);
        co_await f->services->apiClient()->send(std::move(request));
        ++heldDone;
    }

private slots:
    void init() { f = std::make_unique<PanelFixture>(); }
    void cleanup() { f.reset(); }

    // The parts in order, each source with only its own part, a blank sender without its part, and the
    // file's type from its extension.
    void multipartRequest_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QByteArray>("fileType");
        QTest::newRow("manual, default sender")
            << "manual"
            << "KALVENTO" << QString()
            << QStringList{"name", "body", "source_type", "originator", "manual_recipients"} << QByteArray();
        QTest::newRow("manual, blank sender")
            << "manual"
            << "   " << QString() << QStringList{"name", "body", "source_type", "manual_recipients"}
            << QByteArray();
        QTest::newRow("csv file") << "file"
                                  << "ACME"
                                  << "list.csv"
                                  << QStringList{"name", "body", "source_type", "originator", "file"}
                                  << QByteArray("text/csv");
        QTest::newRow("xlsx file")
            << "file"
            << "ACME"
            << "list.xlsx" << QStringList{"name", "body", "source_type", "originator", "file"}
            << QByteArray("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        QTest::newRow("xls file") << "file"
                                  << ""
                                  << "list.xls" << QStringList{"name", "body", "source_type", "file"}
                                  << QByteArray("application/vnd.ms-excel");
        QTest::newRow("unknown extension") << "file"
                                           << ""
                                           << "list.dat" << QStringList{"name", "body", "source_type", "file"}
                                           << QByteArray("application/octet-stream");
    }
    void multipartRequest()
    {
        QFETCH(QString, source);
        QFETCH(QString, sender);
        QFETCH(QString, fileName);
        QFETCH(QStringList, parts);
        QFETCH(QByteArray, fileType);
        f->server.on("POST", bulkPath,
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}}));
        BulkCampaignForm form(f->services.get());
        form.setName("  Mayıs kampanyası ");
        form.setBody("Merhaba ");
        form.setSender(sender);
        form.setSource(source);
        form.setManualText("5321234567\n5321234568,Ali");
        static const char raw[] = "5321234567\r\n--not-a-boundary\r\n\x00\xff";
        const QByteArray content(raw, sizeof raw - 1);
        if (!fileName.isEmpty())
            form.pickFile(QUrl::fromLocalFile(writeFile(fileName, content)));
        QSignalSpy created(&form, &BulkCampaignForm::created);
        form.submit();
        QVERIFY(waitUntil([&] { return created.size() == 1; }));
        QCOMPARE(created.first().first().toLongLong(), 4);

        const ReceivedRequest request = f->server.lastRequest();
        QCOMPARE(partNames(request), parts);
        const QList<MultipartPart> sent = request.multipartParts();
        QCOMPARE(sent[0].body, QByteArray("Mayıs kampanyası"));
        QCOMPARE(sent[1].body, QByteArray("Merhaba "));
        if (fileName.isEmpty()) {
            QCOMPARE(sent.last().body, QByteArray("5321234567\n5321234568,Ali"));
        } else {
            QCOMPARE(sent.last().fileName, fileName.toUtf8());
            QCOMPARE(sent.last().headers.value("content-type"), fileType);
            QCOMPARE(sent.last().body, content);
        }
        // The form empties what belongs to one campaign and keeps the rest.
        QVERIFY(form.name().isEmpty() && form.body().isEmpty() && !form.hasFile());
        QCOMPARE(form.source(), source);
    }

    // The three refusals of the form each go as soon as the user changes their field.
    void errorsGoWhenTheirFieldChanges()
    {
        BulkCampaignForm form(f->services.get());
        form.submit();
        QCOMPARE(form.nameErrorMap().value("key").toString(), QString("bulkFormNameError"));
        QCOMPARE(form.bodyErrorMap().value("key").toString(), QString("bulkFormBodyError"));
        QCOMPARE(form.manualErrorMap().value("key").toString(), QString("bulkFormManualError"));
        form.setName("Mayıs");
        QVERIFY(form.nameErrorMap().value("key").toString().isEmpty());
        QVERIFY(!form.bodyErrorMap().value("key").toString().isEmpty());
        form.setBody("Merhaba");
        QVERIFY(form.bodyErrorMap().value("key").toString().isEmpty());
        QVERIFY(!form.manualErrorMap().value("key").toString().isEmpty());
        form.addPickedNumbers({"5321112233"});
        QVERIFY(form.manualErrorMap().value("key").toString().isEmpty());
        QTest::qWait(20);
        QVERIFY(f->server.requests().isEmpty());
    }

    void fileSourceWithoutFileSendsNothing()
    {
        BulkCampaignForm form(f->services.get());
        form.setName("Mayıs");
        form.setBody("Merhaba");
        form.setSource("file");
        form.submit();
        QVERIFY(waitUntil([&] { return f->snackBars()->visible(); }));
        QCOMPARE(f->snackBars()->text(), qtTrId("bulkFormFileRequired"));
        QVERIFY(f->server.requests().isEmpty());
    }

    // Cancel is offered until the whole request has been handed to the connection and then stops it
    // cleanly: nothing reaches the service and no error is shown. After that there is no Cancel, only the
    // wait for the answer, and a connection lost then says the campaign may exist. The form keeps its input.
    void cancellingTheUpload_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before it started") << "at once";
        QTest::newRow("while it waits for a connection") << "queued";
        QTest::newRow("after the body went out") << "handed over";
    }
    void cancellingTheUpload()
    {
        QFETCH(QString, when);
        ScriptedAnswer answer = ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}});
        if (when == u"queued")
            QVERIFY(occupyEveryConnection());
        if (when == u"handed over") {
            answer.delay = std::chrono::milliseconds(1500);
            answer.closeWithoutAnswer = true;
        }
        f->server.on("POST", bulkPath, answer);
        BulkCampaignForm form(f->services.get());
        form.setName("Mayıs");
        form.setBody("Merhaba");
        form.setSource("file");
        form.pickFile(QUrl::fromLocalFile(writeFile("list.csv", QByteArray(256 * 1024, '5'))));
        QSignalSpy created(&form, &BulkCampaignForm::created);
        form.submit();
        QVERIFY(form.submitting());
        QVERIFY(form.cancellable());

        if (when == u"queued") {
            QTest::qWait(300);
            QVERIFY(form.cancellable());
        }
        if (when == u"handed over") {
            QVERIFY(waitUntil([&] { return !form.cancellable(); }));
            QVERIFY(form.submitting());
            QVERIFY(waitUntil([&] { return arrivals(bulkPath) == 1; }));
        }
        form.cancelUpload();
        QVERIFY(waitUntil([&] { return !form.submitting(); }));
        QTest::qWait(100);

        QCOMPARE(created.size(), 0);
        QVERIFY(!form.cancellable());
        if (when == u"handed over") {
            QVERIFY(f->snackBars()->visible());
            QCOMPARE(f->snackBars()->text(), qtTrId("apiErrorSendInterrupted"));
        } else {
            QVERIFY(!f->snackBars()->visible());
            // Not even once the connections are free again.
            if (when == u"queued")
                QVERIFY(waitUntil([&] { return heldDone == 6; }));
            QTest::qWait(200);
            QCOMPARE(arrivals(bulkPath), 0);
        }
        // The user can look and try again.
        QCOMPARE(form.name(), QStringLiteral("Mayıs"));
        QCOMPARE(form.body(), QStringLiteral("Merhaba"));
        QVERIFY(form.hasFile());
    }

    // A stop that comes after the whole request went out cannot keep the campaign from the service.
    void stoppingAfterTheRequestWentOutMayHaveCreated()
    {
        ScriptedAnswer slow = ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 4}}}});
        slow.delay = std::chrono::milliseconds(1500);
        f->server.on("POST", bulkPath, slow);
        PanelApi::BulkCampaignRequest campaign;
        campaign.name = QStringLiteral("Mayıs");
        campaign.body = QStringLiteral("Merhaba");
        campaign.sourceType = QStringLiteral("manual");
        campaign.manualRecipients = QStringLiteral("5321234567");
        TransferWatch watch;
        QCoro::Task<QJsonObject> create = f->services->panelApi()->createBulkSms(campaign, &watch);
        bool finished = false;
        std::optional<ApiException> failure;
        auto run = [&]() -> QCoro::Task<void> {
            try {
                co_await std::move(create);
            } catch (const ApiException& error) {
                failure = error;
            }
            finished = true;
        };
        run();
        QVERIFY(waitUntil([&] { return watch.handedOver(); }));
        watch.cancel();
        QVERIFY(waitUntil([&] { return finished; }));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(), qtTrId("apiErrorSendInterrupted"));
    }

    // Before sending, the form tells what the list will reach: the numbers kept once, the repeats and
    // the entries without a number that the service drops (the first few named), and the credits. A
    // typed list is counted as it is typed, a CSV or TXT file as it is read; a workbook, or a file past
    // the upload limit, is counted by the service, so the form only shows its name and size.
    void summaryBeforeSending_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fileName"); // empty: typed into the form
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantList>("counts"); // valid, duplicates, invalid, credits (2 parts each)
        QTest::addColumn<QStringList>("named");   // the named duplicates, then the named invalid entries

        QTest::newRow("typed, names after a comma")
            << "manual"
            << "" << QByteArray("5321112233,Ali\n5321112233\n+905321112233\n\n12345\nVeli\n") << "counted"
            << QVariantList{2, 1, 2, 4} << QStringList{"5321112233", "12345, Veli"};
        QTest::newRow("csv with a mark, a header, quotes and blanks in numbers")
            << "file"
            << "list.csv"
            << QByteArray(
                   "\xEF\xBB\xBFphone;name\r\n\"532 111 22 33\";Ali\r\n5321112244;Ayşe\r\n5321112233;Ali\r\n")
            << "counted" << QVariantList{2, 1, 1, 4} << QStringList{"5321112233", "phone;name"};
        QTest::newRow("txt, several numbers on a line")
            << "file"
            << "list.TXT" << QByteArray("5321112233 5321112244 123\n5321112244\t5321112255") << "counted"
            << QVariantList{3, 1, 1, 6} << QStringList{"5321112244", "123"};
        QTest::newRow("only the first three repeats are named")
            << "file"
            << "list.csv" << QByteArray("5300000001\n5300000002\n5300000003\n5300000004\n").repeated(2)
            << "counted" << QVariantList{4, 4, 0, 8} << QStringList{"5300000001, 5300000002, 5300000003", ""};
        QTest::newRow("an empty file")
            << "file"
            << "empty.csv" << QByteArray() << "counted" << QVariantList{0, 0, 0, 0} << QStringList{"", ""};
        QTest::newRow("xlsx") << "file"
                              << "list.xlsx" << QByteArray("PK\x03\x04 not read here") << "deferred"
                              << QVariantList{} << QStringList{};
        QTest::newRow("xls") << "file"
                             << "list.xls" << QByteArray("\xD0\xCF\x11\xE0") << "deferred" << QVariantList{}
                             << QStringList{};
    }
    void summaryBeforeSending()
    {
        QFETCH(QString, source);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(QVariantList, counts);
        QFETCH(QStringList, named);

        BulkCampaignForm form(f->services.get());
        form.setBody(QString(161, 'a')); // 2 parts
        form.setSource(source);
        QVERIFY(form.summary().isEmpty());
        if (fileName.isEmpty()) {
            form.setManualText(QString::fromUtf8(content));
        } else {
            form.pickFile(QUrl::fromLocalFile(writeFile(fileName, content)));
            QVERIFY(waitUntil([&] { return form.summary().value("kind").toString() != u"reading"; }));
            QCOMPARE(form.summary().value("fileName").toString(), fileName);
            QCOMPARE(form.summary().value("fileSize").toLongLong(), qint64(content.size()));
        }
        const QVariantMap summary = form.summary();
        QCOMPARE(summary.value("kind").toString(), kind);
        if (kind == u"deferred") {
            QVERIFY(!summary.contains("valid") && !summary.contains("credits"));
            return;
        }
        QCOMPARE((QVariantList{summary.value("valid").toInt(), summary.value("duplicates").toInt(),
                               summary.value("invalid").toInt(), summary.value("credits").toInt()}),
                 counts);
        QCOMPARE((QStringList{summary.value("duplicateNames").toString(),
                              summary.value("invalidNames").toString()}),
                 named);
    }

    // A large list is read a piece at a time: the form answers at once and the count arrives later. A
    // file past the upload limit is not read at all, and one that cannot be opened says why.
    void largeAndUnreadableFiles()
    {
        BulkCampaignForm form(f->services.get());
        form.setSource("file");
        QByteArray many;
        for (int i = 0; i < 200000; ++i)
            many += QByteArray::number(5300000000ll + i) + ",Name\n";
        form.pickFile(QUrl::fromLocalFile(writeFile("many.csv", many)));
        QCOMPARE(form.summary().value("kind").toString(), QStringLiteral("reading"));
        int turns = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++turns; });
        ticker.start(0);
        QVERIFY(waitUntil([&] { return form.summary().value("kind").toString() != u"reading"; },
                          std::chrono::seconds(30)));
        QCOMPARE(form.summary().value("valid").toInt(), 200000);
        QVERIFY2(turns > 10, qPrintable(QString::number(turns)));

        QFile big(dir.filePath("big.csv"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(BulkCampaignForm::maxCountedFileBytes + 1));
        big.close();
        form.pickFile(QUrl::fromLocalFile(big.fileName()));
        QCOMPARE(form.summary().value("kind").toString(), QStringLiteral("deferred"));

        form.pickFile(QUrl::fromLocalFile(dir.filePath("gone.csv")));
        QVERIFY(waitUntil([&] { return form.summary().value("kind").toString() != u"reading"; }));
        QCOMPARE(form.summary().value("kind").toString(), QStringLiteral("unreadable"));
        QVERIFY(!form.summary().value("error").toString().isEmpty());
    }

    // A body with {{variables}} left asks before it goes out, after the form's own checks; the opt-out
    // link is the service's to fill. Only the user's go-ahead sends it, exactly as written.
    void unfilledPlaceholdersAskFirst()
    {
        f->server.on("POST", bulkPath,
                     ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", 0}}}}));
        BulkCampaignForm form(f->services.get());
        QSignalSpy asked(&form, &BulkCampaignForm::placeholdersUnfilled);
        const QString body = QStringLiteral("Sayın {{ad}}, {{ Tarih }}\n\nCikis: {{LEGAL_OPTOUT_LINK}}");
        form.setBody(body);
        form.setManualText("5321112233");
        QCOMPARE(form.unfilledPlaceholders(), (QStringList{"ad", "tarih"}));

        form.submit(); // the name is missing: its error comes first
        QVERIFY(!form.nameErrorMap().isEmpty());
        QCOMPARE(asked.size(), 0);

        form.setName("Mayıs");
        form.submit();
        QVERIFY(waitUntil([&] { return asked.size() == 1; }));
        QTest::qWait(50);
        QCOMPARE(arrivals(bulkPath), 0);
        QCOMPARE(form.body(), body);

        form.submitDespitePlaceholders();
        QVERIFY(waitUntil([&] { return arrivals(bulkPath) == 1; }));
        QCOMPARE(QString::fromUtf8(f->server.requests().last().multipartParts().at(1).body), body);
        QCOMPARE(asked.size(), 1);
        QVERIFY(waitUntil([&] { return f->snackBars()->text() == qtTrId("bulkCreated"); }));

        form.setBody("Merhaba\n\nCikis: {{LEGAL_OPTOUT_LINK}}");
        QVERIFY(form.unfilledPlaceholders().isEmpty());
    }

    void mergingPickedNumbersIntoLines()
    {
        QCOMPARE(BulkCampaignForm::mergeLines(" 5321,Ali\n\n5322\n5322\n", {"5321", "5322", "5323"}),
                 QStringLiteral("5321,Ali\n5322\n5321\n5323"));
    }

    // The detail names a known status by its label and shows an unknown one as received.
    void detailValues_data()
    {
        QTest::addColumn<QJsonObject>("campaign");
        QTest::addColumn<QJsonObject>("progress");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("statusKey");
        QTest::addColumn<QVariantMap>("statusLabel");
        QTest::newRow("from counters")
            << QJsonObject{{"total_recipients", 200}, {"sent_count", 40}, {"status", "processing"}}
            << QJsonObject() << 20 << "bulkListStatProcessing"
            << UiText::fromKey("bulkListStatProcessing").toMap();
        QTest::newRow("no recipients, no status")
            << QJsonObject{{"total_recipients", 0}} << QJsonObject() << 0 << "messagesStatusAll"
            << UiText::received("-").toMap();
        QTest::newRow("progress wins")
            << QJsonObject{{"total_recipients", 200}, {"sent_count", 40}, {"status", "queued"}}
            << QJsonObject{{"progress_percent", 57}, {"status", "odd"}} << 57 << "messagesStatusAll"
            << UiText::received("odd").toMap();
        QTest::newRow("count out of range counts as none")
            << QJsonObject{{"total_recipients", 1e30}, {"sent_count", 40}, {"status", "processing"}}
            << QJsonObject() << 0 << "bulkListStatProcessing"
            << UiText::fromKey("bulkListStatProcessing").toMap();
        QTest::newRow("completed") << QJsonObject{{"status", "completed"}} << QJsonObject() << 0
                                   << "bulkListStatCompleted"
                                   << UiText::fromKey("bulkListStatCompleted").toMap();
        QTest::newRow("partial from progress")
            << QJsonObject{{"status", "processing"}} << QJsonObject{{"status", "partial"}} << 0
            << "bulkListStatPartial" << UiText::fromKey("bulkListStatPartial").toMap();
    }
    void detailValues()
    {
        QFETCH(QJsonObject, campaign);
        QFETCH(QJsonObject, progress);
        QFETCH(int, percent);
        QFETCH(QString, statusKey);
        QFETCH(QVariantMap, statusLabel);
        const QVariantMap detail = BulkSmsController::effectiveDetail(campaign, progress);
        QCOMPARE(detail.value("percent").toInt(), percent);
        QVERIFY(detail.value("total").toLongLong() >= 0); // a count is never below none
        QCOMPARE(detail.value("statusKey").toString(), statusKey);
        QCOMPARE(detail.value("statusLabel").toMap(), statusLabel);
    }

    // An active campaign is polled every 3 s until an answer is final; then a late "active" answer
    // (from the detail's own refresh) is dropped, so Cancel does not come back with polling stopped.
    void pollingStopsOnFinalAndDropsLateActive()
    {
        f->server.on("GET", bulkPath + "/5", campaign(5));
        ActivityCenter::of(f->services.get())->setPollIntervals({std::chrono::milliseconds(100)});
        BulkSmsController controller(f->services.get());
        f->server.on("GET", bulkPath + "/5/progress", progress(true, 10));
        controller.openDetail(5);
        QVERIFY(waitUntil([&] { return controller.polling(); }));
        QCOMPARE(controller.currentTab(), 2);
        f->server.on("GET", bulkPath + "/5/progress", progress(false, 100));
        QVERIFY(waitUntil([&] { return !controller.polling(); }));
        QCOMPARE(controller.detail().value("percent").toInt(), 100);

        // A refresh whose progress answer is still "active" (sent before the end) changes nothing.
        f->server.on("GET", bulkPath + "/5/progress", progress(true, 60));
        controller.refreshDetail();
        QTest::qWait(500);
        QCOMPARE(controller.detail().value("isActive").toBool(), false);
        QCOMPARE(controller.detail().value("percent").toInt(), 100);
        QVERIFY(!controller.polling());
    }

    // An answer for a campaign that is no longer selected is dropped.
    void answersForAnotherCampaignAreDropped()
    {
        ScriptedAnswer slowFirst = campaign(5, "Eski");
        slowFirst.delay = std::chrono::milliseconds(600);
        f->server.on("GET", bulkPath + "/5", slowFirst);
        f->server.on("GET", bulkPath + "/6", campaign(6, "Yeni"));
        f->server.on("GET", bulkPath + "/5/progress", progress(true, 10));
        f->server.on("GET", bulkPath + "/6/progress", progress(false, 100));
        BulkSmsController controller(f->services.get());
        controller.openDetail(5);
        QTest::qWait(50);
        controller.openDetail(6);
        QVERIFY(waitUntil([&] { return controller.detail().value("name").toString() == u"Yeni"; }));
        QTest::qWait(900);
        QCOMPARE(controller.detail().value("name").toString(), QStringLiteral("Yeni"));
        QCOMPARE(controller.selectedId(), 6);
        QVERIFY(!controller.polling());
    }

    void screenClosedWhileWaiting()
    {
        ScriptedAnswer slow = campaign(5);
        slow.delay = std::chrono::milliseconds(300);
        f->server.on("GET", bulkPath + "/5", slow);
        auto controller = std::make_unique<BulkSmsController>(f->services.get());
        controller->openDetail(5);
        QTest::qWait(50);
        controller.reset();
        QTest::qWait(500); // nothing may touch the gone controller
        QVERIFY(!f->snackBars()->visible());
    }
};

QTEST_MAIN(BulkSmsTest)
#include "tst_bulk_sms.moc"
