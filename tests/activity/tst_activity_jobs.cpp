// Exports and bulk uploads as activity items: they belong to the center, so they outlive the screen
// that started them, and the end of the session stops them without leaving a file or a follow behind.
#include "ActivityCenter.h"
#include "BulkCampaignForm.h"
#include "CampaignFollow.h"
#include "ExportOrigin.h"
#include "ExternalLink.h"
#include "MessagesController.h"
#include "PanelFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;
using namespace std::chrono_literals;

namespace {

const QString listPath = QStringLiteral("/v1/sms");
const QString bulkPath = QStringLiteral("/v1/panel/bulk-sms");

ScriptedAnswer page(int id, const QJsonValue& next = QJsonValue(), std::chrono::milliseconds delay = 0ms)
{
    ScriptedAnswer answer = ScriptedAnswer::json(
        200, QJsonObject{
                 {"data", QJsonArray{QJsonObject{{"id", id}, {"status", "delivered"}, {"body", "Merhaba"}}}},
                 {"meta", QJsonObject{{"next_cursor", next}}}});
    answer.delay = delay;
    return answer;
}

ScriptedAnswer created(qint64 id, std::chrono::milliseconds delay)
{
    ScriptedAnswer answer =
        ScriptedAnswer::json(201, QJsonObject{{"data", QJsonObject{{"id", id},
                                                                   {"name", "Mayıs"},
                                                                   {"status", "queued"},
                                                                   {"total_recipients", 2},
                                                                   {"sent_count", 0}}}});
    answer.delay = delay;
    return answer;
}

} // namespace

class ActivityJobsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> f;
    QTemporaryDir dir;
    ActivityCenter* center = nullptr;
    const ExternalLink::Opener systemOpener = ExternalLink::opener;

    QList<ActivityItem*> itemsOf(const QString& kind) const
    {
        QList<ActivityItem*> found;
        for (ActivityItem* item : center->items()->items())
            if (item->kind() == kind)
                found.append(item);
        return found;
    }

    // Three pages of one message each; the second comes slowly, so the export is still running then.
    void scriptThreePages(ScriptedAnswer second)
    {
        f->server.on("GET", listPath, {{"cursor", "c2"}}, second);
        f->server.on("GET", listPath, {{"cursor", "c3"}}, page(3));
        f->server.on("GET", listPath, page(1, "c2"));
    }

    std::unique_ptr<BulkCampaignForm> fileForm()
    {
        QFile list(dir.filePath("list.csv"));
        list.open(QIODevice::WriteOnly);
        list.write("5321234567\n5331234567\n");
        list.close();
        auto form = std::make_unique<BulkCampaignForm>(f->services.get());
        form->setName("Mayıs");
        form->setBody("Merhaba");
        form->setSource("file");
        form->pickFile(QUrl::fromLocalFile(list.fileName()));
        return form;
    }

private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        center = ActivityCenter::of(f->services.get());
        // The user looks at the window: an end is told in a snack bar, not on the desktop.
        center->setWindowActiveProbe([] { return true; });
    }
    void cleanup()
    {
        f.reset();
        ExternalLink::opener = systemOpener;
    }

    // An export started in the history writes on after its screen went; the screen built again meanwhile
    // shows it, and once no screen is there the center announces the saved file, whose folder Open shows.
    void exportOutlivesTheScreen()
    {
        scriptThreePages(page(2, "c3", 400ms));
        const QString path = dir.filePath("messages.csv");
        auto screen = std::make_unique<MessagesController>(f->services.get());
        screen->exportTo(QUrl::fromLocalFile(path));
        QVERIFY(waitUntil([&] { return screen->exporter()->pages() == 1; }));
        screen.reset(); // the user leaves the section

        QCOMPARE(itemsOf(ActivityItem::exportKind).size(), 1);
        ActivityItem* item = itemsOf(ActivityItem::exportKind).first();
        QVERIFY(item->running());
        QCOMPARE(item->title().key, QStringLiteral("activityExportMessagesTitle"));
        QCOMPARE(item->detail(), UiText::fromKey("activityExportRows", {"1"}));
        auto again = std::make_unique<MessagesController>(f->services.get());
        QVERIFY(again->exporter()->running());
        again.reset();

        QVERIFY(waitUntil([&] { return !item->running(); }));
        QCOMPARE(item->tone(), QStringLiteral("success"));
        QCOMPARE(item->detail().text, QStringLiteral("messages.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 4); // the header and every message
        QVERIFY(center->announced(item->key()));
        QCOMPARE(f->snackBars()->text(), qtTrId("activityExportSavedBody").arg("messages.csv", "3"));

        QList<QUrl> opened;
        ExternalLink::opener = [&opened](QUrl url) -> QCoro::Task<bool> {
            opened.append(url);
            co_return true;
        };
        QVERIFY(item->canOpen());
        item->open();
        QVERIFY(waitUntil([&] { return opened.size() == 1; }));
        QCOMPARE(opened.first(), QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }

    // While the screen that started it is open, it tells the end in its own words, once.
    void openScreenTellsTheEndItself()
    {
        scriptThreePages(page(2, "c3"));
        MessagesController screen(f->services.get());
        screen.exportTo(QUrl::fromLocalFile(dir.filePath("shown.csv")));
        QVERIFY(waitUntil([&] { return !screen.exporter()->running(); }));
        QCOMPARE(screen.exporter()->rows(), 3);
        QCOMPARE(f->snackBars()->text(), qtTrId("messagesExportDone").arg(3));
    }

    // Cancel (the user) and stop (sign-out, quit) leave no file, not even a part of one, and are not
    // announced.
    void cancelAndStopLeaveNoFile_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("cancel") << false;
        QTest::newRow("stop") << true;
    }
    void cancelAndStopLeaveNoFile()
    {
        QFETCH(bool, signOut);
        scriptThreePages(page(2, "c3", 300ms));
        const QString path = dir.filePath(signOut ? "stopped.csv" : "cancelled.csv");
        MessagesController screen(f->services.get());
        screen.exportTo(QUrl::fromLocalFile(path));
        QVERIFY(waitUntil([&] { return screen.exporter()->pages() == 1; }));
        QPointer<ActivityItem> item = itemsOf(ActivityItem::exportKind).first();
        const QString key = item->key();
        if (signOut) {
            center->stopAll();
            QVERIFY(waitUntil([&] { return item.isNull(); })); // the list is emptied
        } else {
            QVERIFY(item->canCancel());
            item->cancel();
            QCOMPARE(item->stateText().key, QStringLiteral("statusCancelled"));
        }
        QVERIFY(!screen.exporter()->running());
        QTest::qWait(500); // the slow page arrives meanwhile and is dropped
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(signOut ? "stopped" : "cancelled"),
                 QStringList());
        QVERIFY(!center->announced(key));
        QVERIFY(!f->snackBars()->visible());
    }

    // A page that fails ends the item as failed with the service's text, announced once; no file.
    void failedPageFinishesTheItemAsFailed()
    {
        scriptThreePages(ScriptedAnswer::json(503, QJsonObject{{"detail", "Bakımdayız"}}));
        const QString path = dir.filePath("failed.csv");
        auto screen = std::make_unique<MessagesController>(f->services.get());
        screen->exportTo(QUrl::fromLocalFile(path));
        screen.reset();
        ActivityItem* item = itemsOf(ActivityItem::exportKind).first();
        QVERIFY(waitUntil([&] { return !item->running(); }));
        QCOMPARE(item->tone(), QStringLiteral("error"));
        QCOMPARE(item->stateText().key, QStringLiteral("activityExportFailed"));
        QCOMPARE(item->detail().resolved(), QStringLiteral("Bakımdayız"));
        QVERIFY(!item->canOpen());
        QVERIFY(center->announced(item->key()));
        QVERIFY(f->snackBars()->isError());
        QCOMPARE(f->snackBars()->text(), QStringLiteral("Bakımdayız"));
        QVERIFY(!QFile::exists(path));
    }

    // The upload goes on after the form went; a file's item shows the upload, then "Uploaded" (a typed
    // list has no item), and the created campaign is followed from then on.
    void uploadSurvivesTheForm_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("file") << true;
        QTest::newRow("typed list") << false;
    }
    void uploadSurvivesTheForm()
    {
        QFETCH(bool, file);
        f->server.on("POST", bulkPath, created(9, 400ms));
        f->server.on("GET", bulkPath + "/9/progress",
                     ScriptedAnswer::json(200, QJsonObject{{"status", "processing"},
                                                           {"is_active", true},
                                                           {"is_final", false},
                                                           {"sent_count", 1},
                                                           {"total_recipients", 2}}));
        auto form = fileForm();
        if (!file) {
            form->setSource("manual");
            form->setManualText("5321234567\n5331234567");
        }
        QSignalSpy createdSpy(form.get(), &BulkCampaignForm::created);
        form->submit();
        QVERIFY(form->submitting());
        QCOMPARE(itemsOf(ActivityItem::uploadKind).size(), file ? 1 : 0);
        QPointer<ActivityItem> item = file ? itemsOf(ActivityItem::uploadKind).first() : nullptr;
        if (file) {
            QCOMPARE(item->title().resolved(), QStringLiteral("Mayıs"));
            QVERIFY(item->canCancel());
        }
        form.reset(); // the user leaves the section

        QVERIFY(waitUntil([&] { return center->campaign(9) != nullptr; }));
        QCOMPARE(f->requestsTo(bulkPath).size(), 1);
        if (file) {
            QVERIFY(!item->running());
            QCOMPARE(item->stateText().key, QStringLiteral("activityUploaded"));
            QCOMPARE(item->tone(), QStringLiteral("success"));
        }
        CampaignFollow* follow = center->campaign(9);
        QVERIFY(follow->item()->running());
        QVERIFY(waitUntil([&] { return !f->requestsTo(bulkPath + "/9/progress").isEmpty(); }, 8s));
        QVERIFY(waitUntil([&] { return follow->progress().value("sent_count").toInt() == 1; }));
        QCOMPARE(createdSpy.size(), 0);
    }

    // With the form still open it gets the result as before (its snack bar and the new campaign's id),
    // and the campaign is followed too.
    void openFormGetsTheResult()
    {
        f->server.on("POST", bulkPath, created(11, 0ms));
        auto form = fileForm();
        QSignalSpy createdSpy(form.get(), &BulkCampaignForm::created);
        form->submit();
        QVERIFY(waitUntil([&] { return !form->submitting(); }));
        QCOMPARE(createdSpy.size(), 1);
        QCOMPARE(createdSpy.first().first().toLongLong(), 11);
        QCOMPARE(f->snackBars()->text(), qtTrId("bulkCreated"));
        QVERIFY(form->name().isEmpty());
        QVERIFY(!form->hasFile());
        QVERIFY(center->campaign(11));
    }

    // A refusal after the form went finishes the item as failed and tells the user once.
    void failureWithTheFormGoneIsAnnounced()
    {
        ScriptedAnswer refused = ScriptedAnswer::json(422, QJsonObject{{"detail", "Dosya okunamadı"}});
        refused.delay = 300ms;
        f->server.on("POST", bulkPath, refused);
        auto form = fileForm();
        form->submit();
        ActivityItem* item = itemsOf(ActivityItem::uploadKind).first();
        form.reset();
        QVERIFY(waitUntil([&] { return !item->running(); }));
        QCOMPARE(item->tone(), QStringLiteral("error"));
        QCOMPARE(item->detail().resolved(), QStringLiteral("Dosya okunamadı"));
        QVERIFY(center->announced(item->key()));
        QCOMPARE(f->snackBars()->text(), qtTrId("activityUploadFailedBody").arg("Mayıs", "Dosya okunamadı"));
        QCOMPARE(itemsOf(ActivityItem::campaignKind).size(), 0);
    }

    // The end of the session during an upload aborts it: nothing reaches the service, nothing is
    // followed, and a form still open stops waiting without an error.
    void stopDuringUploadAbortsIt_data()
    {
        QTest::addColumn<bool>("wholeSession");
        QTest::newRow("the item stops") << false;
        QTest::newRow("sign-out") << true;
    }
    void stopDuringUploadAbortsIt()
    {
        QFETCH(bool, wholeSession);
        f->server.on("POST", bulkPath, created(12, 0ms));
        auto form = fileForm();
        QSignalSpy createdSpy(form.get(), &BulkCampaignForm::created);
        form->submit();
        QPointer<ActivityItem> item = itemsOf(ActivityItem::uploadKind).first();
        if (wholeSession)
            center->stopAll();
        else
            item->stop();
        QVERIFY(waitUntil([&] { return !form->submitting(); }));
        QTest::qWait(300);
        QCOMPARE(f->requestsTo(bulkPath).size(), 0);
        QCOMPARE(createdSpy.size(), 0);
        QVERIFY(!center->campaign(12));
        QCOMPARE(itemsOf(ActivityItem::campaignKind).size(), 0);
        QVERIFY(!f->snackBars()->visible());
        if (!wholeSession) {
            QVERIFY(!item->running());
            QCOMPARE(item->stateText().key, QStringLiteral("activityStopped"));
        }
    }
};

QTEST_MAIN(ActivityJobsTest)
#include "tst_activity_jobs.moc"
