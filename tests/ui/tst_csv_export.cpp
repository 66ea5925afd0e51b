/*
 * Runs CsvExport against loaders that fake a paged list and compares what it reports with the file
 * it leaves in a temporary directory; the static helpers for quoting a field and picking a folder
 * are called directly. An export test sets header, formatter and loader, calls start(), then lets
 * the event loop run until a signal or a page count arrives, since pages come from coroutines that
 * sleep first. The cursor is the page number as text: none asks for page 1. The directory is
 * shared by the tests, so different tests write under different names.
 */
#include "CsvExport.h"

#include "ApiException.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvento;
using namespace std::chrono_literals;

namespace {
// Three pages of two rows each, answered a moment later like the service; `failAt` fails that page.
QCoro::Task<ListPage> pageAt(std::optional<QString> cursor, int failAt)
{
    // Suspends here, so the loader returns to its caller before the page exists and a test can act
    // between two pages.
    co_await QCoro::sleepFor(20ms);
    const int number = cursor ? cursor->toInt() : 1;
    // Pages count from 1, so a failAt of 0 fails none; 2 lets page 1 through and breaks the next.
    if (number == failAt)
        throw ApiException::unexpectedResponse(QStringLiteral("broken page"));
    ListPage page;
    // Numbers the rows across pages: page 1 gives 1 and 2, page 3 gives (3 - 1) * 2 + 0 + 1 = 5
    // and then 6. The text holds a comma and quotes, so each row needs quoting.
    for (int i = 0; i < 2; ++i)
        page.rows.append(
            QJsonObject{{"n", (number - 1) * 2 + i + 1}, {"text", QStringLiteral("row, \"quoted\"")}});
    // Page 3 sets no next cursor, which ends the list after six rows.
    if (number < 3)
        page.nextCursor = QString::number(number + 1);
    co_return page;
}
} // namespace

// The CSV writer: the fields as a spreadsheet must read them, the whole list paged through, and
// no file at all unless every page was written.
class CsvExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Returns an export ready to start. failAt is captured by value because the loader runs after
    // this function has returned.
    std::unique_ptr<CsvExport> exporter(int failAt = 0)
    {
        auto e = std::make_unique<CsvExport>();
        e->setHeader([] { return QStringList{"N", "Text"}; });
        e->setLoader([failAt](std::optional<QString> cursor) { return pageAt(cursor, failAt); });
        e->setFormatter([](const QJsonObject& row) {
            return QStringList{QString::number(row.value("n").toInt()), row.value("text").toString()};
        });
        return e;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // The rows pin three treatments: quotes around separators, line breaks and quotes; the ="..."
    // form for digits that must stay text; and a leading apostrophe for text a spreadsheet would
    // take for a formula. They can combine, and the CSV quoting then comes last.
    void fieldsAreQuotedAndGuarded_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Merhaba"
                               << "Merhaba";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quotes doubled") << "say \"hi\""
                                        << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "line 1\nline 2"
                                    << "\"line 1\nline 2\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        // In two steps: the cell becomes ="+905321234567", then its quotes are doubled and the
        // whole is enclosed, giving "=""+905321234567""". Read as a number it would lose the plus.
        QTest::newRow("number with plus stays text") << "+905321234567"
                                                     << "\"=\"\"+905321234567\"\"\"";
        QTest::newRow("leading zero stays text") << "05321234567"
                                                 << "\"=\"\"05321234567\"\"\"";
        // No plus or leading zero here: digits with stars among them get the text form too.
        QTest::newRow("masked number stays text") << "90532*****67"
                                                  << "\"=\"\"90532*****67\"\"\"";
        // The whole list goes into one ="..." form, not one for each number.
        QTest::newRow("several numbers") << "+905321234567, +905329876543"
                                         << "\"=\"\"+905321234567, +905329876543\"\"\"";
        // Short and without a leading zero, so it stays bare and can still be summed.
        QTest::newRow("small count stays a number") << "42"
                                                    << "42";
        // The apostrophe is put before the equals sign first; the quotes inside then cause the
        // doubling and the outer pair.
        QTest::newRow("formula defused") << "=HYPERLINK(\"x\")"
                                         << "\"'=HYPERLINK(\"\"x\"\")\"";
        // A plus followed by words is no phone number, so it gets the apostrophe and not the
        // ="..." form. Without a separator it needs no quotes.
        QTest::newRow("plus text defused") << "+ indirim"
                                           << "'+ indirim";
        QTest::newRow("minus text defused") << "-5 TL"
                                            << "'-5 TL";
        QTest::newRow("at sign defused") << "@cmd"
                                         << "'@cmd";
        // Every separator a spreadsheet may split on is quoted, so no piece of a cell becomes a cell.
        QTest::newRow("semicolon") << "x;=cmd"
                                   << "\"x;=cmd\"";
        QTest::newRow("tab") << "a\tb"
                             << "\"a\tb\"";
        QTest::newRow("formula with a semicolon defused inside the quotes") << "=1;2"
                                                                            << "\"'=1;2\"";
        QTest::newRow("formula with quotes and a semicolon") << "=\"a;b\""
                                                             << "\"'=\"\"a;b\"\"\"";
        // The tab counts twice: at the start it calls for the apostrophe, and as a separator it
        // calls for the quotes.
        QTest::newRow("leading tab defused and quoted") << "\t=cmd"
                                                        << "\"'\t=cmd\"";
        QTest::newRow("leading carriage return defused and quoted") << "\r=cmd"
                                                                    << "\"'\r=cmd\"";
        QTest::newRow("at sign with a line break") << "@x\ny"
                                                   << "\"'@x\ny\"";
        QTest::newRow("numbers split by semicolons stay text") << "+905321234567;+905329876543"
                                                               << "\"=\"\"+905321234567;+905329876543\"\"\"";
        // Curly quotes are not the CSV quote character, so nothing is doubled or enclosed.
        QTest::newRow("unicode kept")
            << QString::fromUtf8("Şubat “fırsatı”") << QString::fromUtf8("Şubat “fırsatı”");
        QTest::newRow("empty") << ""
                               << "";
    }

    void fieldsAreQuotedAndGuarded()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(CsvExport::field(cell), written);
    }

    void writesEveryPageWithHeaderInUtf8()
    {
        auto e = exporter();
        QSignalSpy finished(e.get(), &CsvExport::finished);
        e->start(QUrl::fromLocalFile(path("all.csv")));
        QVERIFY(e->running());
        QVERIFY(finished.wait(5000));
        // The second argument of finished is the row count: three pages of two rows.
        QCOMPARE(finished.first().at(1).toInt(), 6);
        QVERIFY(!e->running());

        QFile file(path("all.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The UTF-8 byte order mark, by which spreadsheets recognise the encoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Skips the three bytes of the mark. Splitting at the line feed alone leaves the carriage
        // return on each line, so the comparisons below also prove the CRLF line ends. It works
        // because no field here holds a line break.
        const QList<QByteArray> lines = bytes.mid(3).split('\n');
        QCOMPARE(lines.size(), 8); // header, six rows, and the empty rest after the last line end
        QCOMPARE(lines[0], QByteArray("N,Text\r"));
        QCOMPARE(lines[1], QByteArray("1,\"row, \"\"quoted\"\"\"\r"));
        QCOMPARE(lines[6], QByteArray("6,\"row, \"\"quoted\"\"\"\r"));
    }

    void cancelLeavesNoFile()
    {
        auto e = exporter();
        QSignalSpy finished(e.get(), &CsvExport::finished);
        e->start(QUrl::fromLocalFile(path("cancelled.csv")));
        // Cancels in the middle: one page has been taken in and the list is not yet at its end.
        QVERIFY(QTest::qWaitFor([&] { return e->pages() == 1; }, 5000));
        e->cancel();
        QVERIFY(!e->running());
        QTest::qWait(200); // the pages that were on their way arrive and are dropped
        // A cancelled export must not report itself as finished, even after the late pages have
        // come in.
        QCOMPARE(finished.size(), 0);
        QVERIFY(!QFile::exists(path("cancelled.csv")));
        // Also catches a partial file beside the target, if its name contains "cancelled".
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter("cancelled"), QStringList());
    }

    void failedPageLeavesNoFileAndKeepsAnOldOne()
    {
        QFile old(path("kept.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
        // Closing flushes the text to disk before the export starts and lets the same object be
        // opened for reading below.
        old.close();

        // Page 1 succeeds and page 2 throws, so the failure comes when rows have already been
        // received.
        auto e = exporter(2);
        QSignalSpy failed(e.get(), &CsvExport::failed);
        e->start(QUrl::fromLocalFile(path("kept.csv")));
        QVERIFY(failed.wait(5000));
        QVERIFY(!e->error().isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier export"));
    }

    // A next cursor that leads back to a page already written ends the export instead of looping.
    void aCursorThatComesBackFails_data()
    {
        QTest::addColumn<QStringList>("next"); // the next cursor of pages 1, 2, ...
        QTest::newRow("the same cursor again") << QStringList{"2", "2"};
        QTest::newRow("back to an earlier page") << QStringList{"2", "3", "2"};
    }

    void aCursorThatComesBackFails()
    {
        QFETCH(QStringList, next);
        int asked = 0;
        CsvExport e;
        e.setHeader([] { return QStringList{"N"}; });
        e.setFormatter([](const QJsonObject& row) { return QStringList{row.value("n").toString()}; });
        // Being a coroutine, this lambda reads its captures again after the wait. They live in the
        // lambda object and not in the coroutine frame, so that object must outlive each pending
        // page.
        e.setLoader([&asked, next](std::optional<QString> cursor) -> QCoro::Task<ListPage> {
            co_await QCoro::sleepFor(5ms);
            const int number = cursor ? cursor->toInt() : 1;
            ++asked;
            ListPage page;
            page.rows.append(QJsonObject{{"n", QString::number(number)}});
            // Page 1 takes entry 0. With {"2", "3", "2"} page 3 names page 2 again, so exactly
            // three pages are asked for, as many as the list has entries.
            page.nextCursor = next.value(number - 1);
            co_return page;
        });
        QSignalSpy failed(&e, &CsvExport::failed);
        QSignalSpy finished(&e, &CsvExport::finished);
        e.start(QUrl::fromLocalFile(path("loop.csv")));
        QVERIFY(failed.wait(5000));
        QCOMPARE(e.error().key, QString("apiErrorUnexpected"));
        // The repeated cursor must be noticed before it is used: one more request would make the
        // count exceed the list.
        QCOMPARE(asked, next.size());
        // The counter rises only after the loader's 5 ms sleep, so a stray request would show only
        // after a longer wait.
        QTest::qWait(50);
        QCOMPARE(asked, next.size()); // and nothing more is asked for
        QCOMPARE(finished.size(), 0);
        QVERIFY(!e.running());
        QVERIFY(!QFile::exists(path("loop.csv")));
    }

    // An empty page that still has a way on is no end: stopping there would report a cut file as whole.
    void anEmptyPageInTheMiddleIsPassedOver()
    {
        CsvExport e;
        e.setHeader([] { return QStringList{"N"}; });
        e.setFormatter([](const QJsonObject& row) { return QStringList{row.value("n").toString()}; });
        e.setLoader([](std::optional<QString> cursor) -> QCoro::Task<ListPage> {
            co_await QCoro::sleepFor(5ms);
            const int number = cursor ? cursor->toInt() : 1;
            ListPage page;
            // Page 2 has no rows but still names page 3.
            if (number != 2)
                page.rows.append(QJsonObject{{"n", QString::number(number)}});
            if (number < 3)
                page.nextCursor = QString::number(number + 1);
            co_return page;
        });
        QSignalSpy finished(&e, &CsvExport::finished);
        e.start(QUrl::fromLocalFile(path("gap.csv")));
        QVERIFY(finished.wait(5000));
        // The empty page adds no row yet counts as a page.
        QCOMPARE(e.rows(), 2);
        QCOMPARE(e.pages(), 3);
        QFile file(path("gap.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().mid(3), QByteArray("N\r\n1\r\n3\r\n"));
    }

    // The filters are read once when the export starts: a change while its pages arrive (which
    // reloads the screen's list) cannot mix two lists in one file.
    void filtersChangedMidExportKeepTheFirst()
    {
        QString filter = "sent";
        QStringList askedWith;
        int made = 0;
        CsvExport e;
        e.setHeader([] { return QStringList{"Status"}; });
        e.setFormatter([](const QJsonObject& row) { return QStringList{row.value("status").toString()}; });
        // The maker runs once for each start() and returns the loader for that export. The loader
        // holds its own copy of the filter, while askedWith is shared by reference to log what
        // each request used.
        e.setLoaderMaker([&] {
            ++made;
            return [&askedWith, status = filter](std::optional<QString> cursor) -> QCoro::Task<ListPage> {
                askedWith.append(status);
                co_await QCoro::sleepFor(20ms);
                const int number = cursor ? cursor->toInt() : 1;
                ListPage page;
                page.rows.append(QJsonObject{{"status", status}});
                if (number < 3)
                    page.nextCursor = QString::number(number + 1);
                co_return page;
            };
        });
        QSignalSpy finished(&e, &CsvExport::finished);
        e.start(QUrl::fromLocalFile(path("filtered.csv")));
        // Page 1 is in and the list is not finished, so the change below falls inside the export.
        QVERIFY(QTest::qWaitFor([&] { return e.pages() == 1; }, 5000));
        filter = "failed";
        QVERIFY(finished.wait(5000));
        QCOMPARE(askedWith, QStringList({"sent", "sent", "sent"}));
        QCOMPARE(made, 1);
        QFile file(path("filtered.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().mid(3), QByteArray("Status\r\nsent\r\nsent\r\nsent\r\n"));

        e.start(QUrl::fromLocalFile(path("filtered.csv"))); // the next export reads them anew
        // wait() needs a new emission, so the signal of the first export does not satisfy it.
        QVERIFY(finished.wait(5000));
        // The first three entries belong to the first export; the rest must carry the changed
        // filter.
        QCOMPARE(askedWith.mid(3), QStringList({"failed", "failed", "failed"}));
    }

    // A place that cannot be written fails at once, naming the file and why.
    void unwritablePlaceFailsAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::newRow("missing folder") << "missing-folder/x.csv"
                                        << "commonExportFolderMissing";
        // The parent path exists but is no directory, which is reported like a missing folder.
        QTest::newRow("folder is a file") << "plain-file/x.csv"
                                          << "commonExportFolderMissing";
        QTest::newRow("read-only folder") << "read-only/x.csv"
                                          << "commonExportFolderReadOnly";
        // The parent folder is there and writable, so neither folder error applies and the general
        // write failure remains.
        QTest::newRow("the name is a folder") << "a-folder"
                                              << "commonExportWriteFailed";
    }

    void unwritablePlaceFailsAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFile plain(path("plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(dir.path()).mkpath("a-folder"));
        QVERIFY(QDir(dir.path()).mkpath("read-only"));
        // Without the write bit no file can be created inside; the execute bit still lets the
        // folder be entered.
        QFile::setPermissions(path("read-only"), QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not hold back every user, root for one, so the row is skipped where
        // the folder stays writable.
        if (file.startsWith("read-only") && QFileInfo(path("read-only")).isWritable())
            QSKIP("this user may write into a read-only folder");

        auto e = exporter();
        QSignalSpy failed(e.get(), &CsvExport::failed);
        e->start(QUrl::fromLocalFile(path(file)));
        // Comes before the checks because a failing check returns at once and would leave the
        // folder read-only.
        QFile::setPermissions(path("read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // No event loop has run since start(), so the failure must have been emitted inside that
        // call.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!e->running());
        QCOMPARE(e->error().key, key);
        QCOMPARE(e->error().args.value(0), QDir::toNativeSeparators(path(file)));
        const QString shown = e->error().resolved();
        QVERIFY2(shown.contains(path(file)), qPrintable(shown));
        if (key == "commonExportWriteFailed") // the system's reason, whatever its words
            QVERIFY2(!e->error().args.value(1).isEmpty() && shown.endsWith(e->error().args.value(1)),
                     qPrintable(shown));
    }

    // A folder that goes away while the pages arrive (a removed stick): the failure says so.
    void folderGoneBeforeTheEndIsNamed()
    {
        QVERIFY(QDir(dir.path()).mkpath("stick"));
        auto e = exporter();
        QSignalSpy failed(e.get(), &CsvExport::failed);
        QSignalSpy finished(e.get(), &CsvExport::finished);
        e->start(QUrl::fromLocalFile(path("stick/x.csv")));
        // Removed before the event loop runs again, so start() found the folder but no page has
        // arrived yet.
        QVERIFY(QDir(path("stick")).removeRecursively());
        QVERIFY(failed.wait(5000));
        QCOMPARE(finished.size(), 0);
        // The same key as for a folder missing from the outset, not the general write failure.
        QCOMPARE(e->error().key, QStringLiteral("commonExportFolderMissing"));
        QCOMPARE(e->error().args.value(0), QDir::toNativeSeparators(path("stick/x.csv")));
    }

    // The save dialog opens where a folder exists: the documents folder, else the home folder.
    void defaultFolderExists()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so
        // whether it was set is kept apart for restoring it.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        QVERIFY(QDir(home.path()).mkpath(".config"));
        QFile dirs(home.filePath(".config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // Qt reads the documents folder from this file on Linux. The name differs from the usual
        // "Documents", so a match below proves that the file was used.
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
        dirs.close();

        // The configured folder does not exist yet, so the answer must fall back to the home
        // folder; after mkpath the same call must return Belgeler.
        const QString withoutDocuments = CsvExport::defaultFolder();
        QVERIFY(QDir(home.path()).mkpath("Belgeler"));
        const QString withDocuments = CsvExport::defaultFolder();
        const QUrl suggested = CsvExport::suggestedFile("kalvento-audit.csv");
        // The environment is put back before the comparisons, since a failing one returns at once
        // and later code would keep the temporary home.
        qputenv("HOME", oldHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(withoutDocuments, home.path());
        QCOMPARE(withDocuments, home.filePath("Belgeler"));
        QCOMPARE(suggested, QUrl::fromLocalFile(home.filePath("Belgeler/kalvento-audit.csv")));
    }
};

// Provides an event loop without a GUI, which the timers and signals here need and which runs
// without a display.
QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csv_export.moc"
