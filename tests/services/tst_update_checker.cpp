/*
 * Runs the update checker against a local web server and checks when it offers an update.
 * UpdateFixture supplies the server, the settings file and the clock; a test scripts the answer
 * for the manifest, lets a checker run its task and looks at the optional result. Bad content,
 * error statuses, oversized or dropped answers and timeouts all have to end in an empty result.
 * The number of manifest requests is checked as well, because a snoozed checker must not ask the
 * server at all.
 */
#include "TestSupport.h"
#include "UpdateFixture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

class UpdateCheckerTest : public QObject {
    Q_OBJECT
private slots:
    // Each rejected manifest differs from an acceptable one in as few points as possible, mostly
    // with a build above the checker's own, so that the point in question is what prevents the
    // offer.
    void offersOnlyANewerReadyLinuxBuild_data()
    {
        QTest::addColumn<QString>("ownBuild");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("manifest");
        // Empty when nothing is offered.
        QTest::addColumn<QString>("offeredVersion");
        QTest::addColumn<QString>("offeredNotes");

        QTest::newRow("newer build") << "41" << 200 << readyManifest("42") << "1.3.0"
                                     << "Faster sending.";
        // The build must be strictly greater: 42 against 42 offers nothing.
        QTest::newRow("same build") << "42" << 200 << readyManifest("42") << ""
                                    << "";
        QTest::newRow("older build") << "43" << 200 << readyManifest("42") << ""
                                     << "";
        // The build may also be a string. It follows the same rule as a number, as the next row
        // shows with equal builds.
        QTest::newRow("build as text") << "41" << 200 << readyManifest("\"42\"") << "1.3.0"
                                       << "Faster sending.";
        QTest::newRow("text build equal") << "42" << 200 << readyManifest("\"42\"") << ""
                                          << "";
        // 43 would beat 1, but a build has to be a whole number: neither the text "43.0" nor the
        // number 43.5 is rounded or cut to fit.
        QTest::newRow("text with a point") << "1" << 200 << readyManifest("\"43.0\"") << ""
                                           << "";
        QTest::newRow("fractional number") << "1" << 200 << readyManifest("43.5") << ""
                                           << "";
        // An own build that is not a number counts as lower than 1, so even build 1 is offered.
        QTest::newRow("own build unparsable") << "1.0-dev" << 200 << readyManifest("1") << "1.3.0"
                                              << "Faster sending.";
        // Version 0.9.0 is offered because build 42 is above 41; the version is only passed on for
        // display.
        QTest::newRow("version does not decide") << "41" << 200 << readyManifest("42", "0.9.0") << "0.9.0"
                                                 << "Faster sending.";
        // Build 99 is far above 1, so only the status holds it back. A missing status, in the next
        // row, is not taken as ready either.
        QTest::newRow("building") << "1" << 200
                                  << QByteArray(R"({"platforms":{"linux":{"status":"building","build":99}}})")
                                  << ""
                                  << "";
        QTest::newRow("no status") << "1" << 200 << QByteArray(R"({"platforms":{"linux":{"build":99}}})")
                                   << ""
                                   << "";
        QTest::newRow("no platforms") << "1" << 200 << QByteArray(R"({"release_notes":"x"})") << ""
                                      << "";
        QTest::newRow("no linux") << "1" << 200
                                  << QByteArray(R"({"platforms":{"windows":{"status":"ready","build":99}}})")
                                  << ""
                                  << "";
        // Version and notes are optional: the version becomes 0.0.0 and the notes stay empty. A
        // version of blanks, in the next row, is treated as missing.
        QTest::newRow("missing version and notes")
            << "1" << 200 << QByteArray(R"({"platforms":{"linux":{"status":"ready","build":2}}})") << "0.0.0"
            << "";
        QTest::newRow("blank version")
            << "41" << 200
            << QByteArray(R"({"platforms":{"linux":{"status":"ready","version":" ","build":42}}})") << "0.0.0"
            << "";
        QTest::newRow("missing build")
            << "1" << 200 << QByteArray(R"({"platforms":{"linux":{"status":"ready"}}})") << ""
            << "";
        // Unlike a missing version, one of the wrong type voids the whole offer, although build 2
        // is above 1.
        QTest::newRow("version of the wrong type")
            << "1" << 200 << QByteArray(R"({"platforms":{"linux":{"status":"ready","version":3,"build":2}}})")
            << ""
            << "";
        QTest::newRow("invalid json") << "1" << 200 << QByteArray(R"({"platforms":)") << ""
                                      << "";
        QTest::newRow("not an object") << "1" << 200 << QByteArray("[1,2]") << ""
                                       << "";
        // The body is a manifest that would be offered with status 200, so here the status alone
        // decides.
        QTest::newRow("not found") << "1" << 404 << readyManifest("42") << ""
                                   << "";
        QTest::newRow("server error") << "1" << 500 << readyManifest("42") << ""
                                      << "";
    }

    void offersOnlyANewerReadyLinuxBuild()
    {
        QFETCH(QString, ownBuild);
        QFETCH(int, status);
        QFETCH(QByteArray, manifest);
        QFETCH(QString, offeredVersion);
        QFETCH(QString, offeredNotes);

        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        fixture.offer(manifest, status);
        // Held in a variable so that the checker outlives the task it starts.
        const auto checker = fixture.checker(ownBuild);

        const std::optional<UpdateInfo> update = waitForTask(checker->check());

        // Exactly one request, for the error statuses too: a failed check is not repeated.
        QCOMPARE(fixture.manifestRequests(), 1);
        QCOMPARE(fixture.web.lastRequest().method, QByteArray("GET"));
        // An offered version is never empty, since a missing one becomes 0.0.0; an empty column
        // can therefore stand for "no offer".
        QCOMPARE(update.has_value(), !offeredVersion.isEmpty());
        if (update) {
            QCOMPARE(update->version, offeredVersion);
            QCOMPARE(update->releaseNotes, offeredNotes);
            QCOMPARE(update->downloadUrl, QUrl(fixture.web.url().toString() + "/indir"));
        }
    }

    // Valid manifests padded with blanks: only their size can keep them from being offered.
    void oversizedManifestGivesNothing_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("offered");
        // The limit is inclusive: a manifest of exactly manifestLimit bytes is still read, one
        // byte more is refused.
        QTest::newRow("at the limit") << UpdateChecker::manifestLimit << false << true;
        QTest::newRow("over the limit") << UpdateChecker::manifestLimit + 1 << false << false;
        // Sent in pieces, so the limit also has to hold for data that arrives bit by bit.
        QTest::newRow("chunked over the limit") << UpdateChecker::manifestLimit + 1 << true << false;
    }

    void oversizedManifestGivesNothing()
    {
        QFETCH(qint64, size);
        QFETCH(bool, chunked);
        QFETCH(bool, offered);
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        QByteArray manifest = readyManifest("42");
        // Fills the manifest up to exactly "size" bytes. JSON allows blanks after the closing
        // brace, so it stays valid.
        manifest += QByteArray(size - manifest.size(), ' ');
        ScriptedAnswer answer = ScriptedAnswer::raw(200, manifest, "application/json");
        answer.chunkSize = chunked ? 8192 : 0;
        fixture.web.on("GET", manifestPath, answer);
        // The temporary checker lives until the end of the full expression, and so until
        // waitForTask() has returned.
        QCOMPARE(waitForTask(fixture.checker("41")->check()).has_value(), offered);
    }

    void droppedConnectionGivesNothing()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        ScriptedAnswer dropped;
        dropped.closeWithoutAnswer = true;
        fixture.web.on("GET", manifestPath, dropped);
        QVERIFY(!waitForTask(fixture.checker("1")->check()).has_value());
        // The network stack retries a GET once on a dropped connection.
        QVERIFY(fixture.manifestRequests() >= 1);
    }

    void slowAnswerTimesOutAfterEightSeconds()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        ScriptedAnswer late = ScriptedAnswer::raw(200, readyManifest("99"), "application/json");
        // The answer would offer build 99, so an empty result can only come from giving up before
        // it arrives.
        late.delay = std::chrono::seconds(9);
        fixture.web.on("GET", manifestPath, late);
        const auto checker = fixture.checker("1");

        QElapsedTimer clock;
        clock.start();
        const std::optional<UpdateInfo> update =
            waitForTask(checker->check(), std::chrono::milliseconds(15000));

        QVERIFY(!update.has_value());
        // The lower bound allows for 500 ms of timer inaccuracy. The upper one stays below the 9
        // seconds of the delayed answer, so a check that ended only because the answer came would
        // fail.
        QVERIFY2(clock.elapsed() >= 7500 && clock.elapsed() < 8900,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void snoozeSilencesTheCheckForSevenDaysAcrossRestarts()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        fixture.offer(readyManifest("99"));
        // Copied because fixture.now is moved forward below, while every later time is reckoned
        // from this moment.
        const qint64 snoozedAt = fixture.now;
        fixture.checker()->snooze();

        const qint64 week = 7LL * 24 * 3600 * 1000;
        // The end of the snooze is stored as a point in time in milliseconds, snoozedAt +
        // 604800000, which is what lets a checker created later honour it.
        QCOMPARE(QSettings(fixture.settingsPath(), QSettings::IniFormat)
                     .value("update_snoozed_until")
                     .toLongLong(),
                 snoozedAt + week);

        // Each check runs in a fresh checker, as after a restart.
        for (const qint64 later : {qint64(24 * 3600 * 1000), week - 1}) {
            fixture.now = snoozedAt + later;
            QVERIFY(!waitForTask(fixture.checker()->check()).has_value());
            // Silence means no request at all, not a result thrown away afterwards.
            QCOMPARE(fixture.manifestRequests(), 0);
        }
        // The end is exclusive: at exactly seven days the check runs again. It is the first
        // request to reach the server, hence the count of 1.
        fixture.now = snoozedAt + week;
        QVERIFY(waitForTask(fixture.checker()->check()).has_value());
        QCOMPARE(fixture.manifestRequests(), 1);
    }

    void addressesFollowTheWebBase_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QUrl>("manifest");
        QTest::addColumn<QUrl>("download");
        QTest::newRow("host") << QUrl("https://kalvento.com")
                              << QUrl("https://kalvento.com/downloads/version.json")
                              << QUrl("https://kalvento.com/indir");
        // A slash at the end of the base must not become a double slash in the addresses.
        QTest::newRow("trailing slash")
            << QUrl("https://kalvento.com/") << QUrl("https://kalvento.com/downloads/version.json")
            << QUrl("https://kalvento.com/indir");
        // The base's own path has to stay in front; resolving "/indir" as an absolute path would
        // lose "/web".
        QTest::newRow("path prefix") << QUrl("http://127.0.0.1:8080/web")
                                     << QUrl("http://127.0.0.1:8080/web/downloads/version.json")
                                     << QUrl("http://127.0.0.1:8080/web/indir");
    }

    void addressesFollowTheWebBase()
    {
        QFETCH(QUrl, base);
        QFETCH(QUrl, manifest);
        QFETCH(QUrl, download);
        // Only the addresses are computed here; no check is started, so no server is needed.
        UpdateChecker checker(base);
        QCOMPARE(checker.manifestUrl(), manifest);
        QCOMPARE(checker.downloadUrl(), download);
    }
};

QTEST_GUILESS_MAIN(UpdateCheckerTest)
#include "tst_update_checker.moc"
