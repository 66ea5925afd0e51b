/*
 * Drives ExternalLink and UpdatePrompt with a scripted opener in place of a real browser, and
 * checks what the user gets when an address cannot be opened. ExternalLink::opener is one static
 * function shared by the whole process: a test installs its own before the call, and cleanup()
 * puts the default back. Calls return tasks that waitForTask() runs to their end, and the page
 * object passed in decides whether there is still someone to show a result to. Update offers also
 * depend on a per-process flag, so the order of the test functions matters.
 */
#include "AppLocalizations.h"
#include "ExternalLink.h"
#include "SnackBarHost.h"
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "UpdatePrompt.h"

#include <QClipboard>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {

enum class OpenerOutcome { Opens, ReportsFailure, Throws };

// An opener that records what it was given and answers after a short wait, as a real browser start may.
ExternalLink::Opener recordingOpener(QList<QUrl>* opened, OpenerOutcome outcome)
{
    return [opened, outcome](QUrl url) -> QCoro::Task<bool> {
        // Recorded before the wait, so a test can see the call as soon as the opener is entered,
        // while its answer is still pending.
        opened->append(url);
        QTimer timer;
        // These 20 ms keep the call pending over several event loop turns. The tests that delete
        // the page with a zero timer rely on it: the page is gone before the answer comes.
        timer.start(std::chrono::milliseconds(20));
        co_await timer;
        // Thrown inside the coroutine, so the exception reaches whoever awaits the task.
        if (outcome == OpenerOutcome::Throws)
            throw std::runtime_error("no launcher");
        co_return outcome == OpenerOutcome::Opens;
    };
}

} // namespace

// Lets QTest carry the enum in a data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(OpenerOutcome)

// The shown-once flag lives for the process, so the tests that show the dialog run last, in this order.
class UpdatePromptTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        _defaultOpener = ExternalLink::opener;
        QCoreApplication::installTranslator(AppLocalizations::lookup("en").translator());
    }

    void cleanup()
    {
        // The recording openers hold a pointer to a list that is local to one test, so none of
        // them may stay installed after that test has ended.
        ExternalLink::opener = _defaultOpener;
        // A copy made by one data row must not satisfy the clipboard check of the next.
        QGuiApplication::clipboard()->clear();
    }

    void linkFailureOffersTheAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<OpenerOutcome>("outcome");
        // The rows that must not reach the opener script it to succeed, so their failure can only
        // come from the check made before it.
        QTest::addColumn<bool>("reachesOpener");
        QTest::newRow("opener reports failure")
            << "https://panel.kalvento.com/register" << OpenerOutcome::ReportsFailure << true;
        QTest::newRow("opener fails")
            << "https://panel.kalvento.com/sifremi-unuttum" << OpenerOutcome::Throws << true;
        QTest::newRow("address does not parse") << "http://exa mple.com/%zz" << OpenerOutcome::Opens << false;
        QTest::newRow("empty address") << "" << OpenerOutcome::Opens << false;
    }

    void linkFailureOffersTheAddress()
    {
        QFETCH(QString, url);
        QFETCH(OpenerOutcome, outcome);
        QFETCH(bool, reachesOpener);
        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, outcome);
        SnackBarHost snackBars;
        ExternalLink link(&snackBars);
        QObject page;

        QCOMPARE(waitForTask(link.tryOpen(url, &page)), false);

        QCOMPARE(opened.size(), reachesOpener ? 1 : 0);
        QVERIFY(snackBars.visible());
        QVERIFY(snackBars.isError());
        // Compared with the string as it was passed in, not with a QUrl made from it: the user
        // must be able to copy even an address that does not parse.
        QVERIFY2(snackBars.text().endsWith(url), qPrintable(snackBars.text()));
        QCOMPARE(snackBars.actionLabel(), qtTrId("updateCopyLink"));

        // The action copies the address and replaces the error text with the confirmation.
        snackBars.triggerAction();
        QCOMPARE(QGuiApplication::clipboard()->text(), url);
        QCOMPARE(snackBars.text(), qtTrId("updateLinkCopied"));
    }

    void linkOpensInTheBrowser()
    {
        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::Opens);
        SnackBarHost snackBars;
        ExternalLink link(&snackBars);

        QCOMPARE(waitForTask(link.tryOpen("mailto:destek@kalvento.com?subject=a%20b")), true);

        // An address encoded a second time would carry %2520 instead of %20 and fail here.
        QCOMPARE(opened, QList<QUrl>{QUrl("mailto:destek@kalvento.com?subject=a%20b")});
        QVERIFY(!snackBars.visible());
    }

    void linkFailureAfterThePageClosedShowsNothing()
    {
        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::ReportsFailure);
        SnackBarHost snackBars;
        ExternalLink link(&snackBars);
        auto* page = new QObject;
        // The zero timer fires once the event loop runs, which is during the opener's wait. The
        // lambda is the only owner of the page.
        QTimer::singleShot(0, page, [page] { delete page; });

        QCOMPARE(waitForTask(link.tryOpen("https://kalvento.com/kvkk", page)), false);

        // The opener did run, so the missing error is due to the closed page and not to a link
        // that was never tried.
        QCOMPARE(opened.size(), 1);
        QVERIFY(!snackBars.visible());
    }

    void downloadPageFallbackCopiesTheAddress()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        const auto checker = fixture.checker();
        SnackBarHost snackBars;
        // The prompt gets a plain pointer to the checker, so the checker is declared first and
        // destroyed after it.
        UpdatePrompt prompt(checker.get(), &snackBars);
        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::ReportsFailure);
        QObject page;

        QCOMPARE(waitForTask(prompt.openDownload(&page)), false);

        QCOMPARE(opened, QList<QUrl>{checker->downloadUrl()});
        // This fallback is the prompt's own state. The snack bar comes in only after the copy, to
        // confirm it.
        QVERIFY(prompt.openFailedVisible());
        prompt.copyDownloadAddress();
        QVERIFY(!prompt.openFailedVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), checker->downloadUrl().toString());
        QCOMPARE(snackBars.text(), qtTrId("updateLinkCopied"));
    }

    void downloadPageFallbackNeedsThePage()
    {
        UpdateFixture fixture;
        const auto checker = fixture.checker();
        UpdatePrompt prompt(checker.get(), nullptr);
        QList<QUrl> opened;
        // The exception must not leave openDownload(): the caller still gets a plain false.
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::Throws);
        auto* page = new QObject;
        QTimer::singleShot(0, page, [page] { delete page; });

        QCOMPARE(waitForTask(prompt.openDownload(page)), false);
        QVERIFY(!prompt.openFailedVisible());
    }

    void remindLaterSnoozes()
    {
        UpdateFixture fixture;
        const auto checker = fixture.checker();
        UpdatePrompt prompt(checker.get(), nullptr);
        prompt.remindLater();
        // The snooze is measured against the fixture's clock, and has to end strictly after it.
        QVERIFY(QSettings(fixture.settingsPath(), QSettings::IniFormat)
                    .value("update_snoozed_until")
                    .toLongLong() > fixture.now);
    }

    void pageClosedDuringTheCheckShowsNothing()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        ScriptedAnswer slow = ScriptedAnswer::raw(200, readyManifest("99"), "application/json");
        // Longer than the zero timer below, so the page goes while the manifest request is still
        // waiting for its answer.
        slow.delay = std::chrono::milliseconds(100);
        fixture.web.on("GET", manifestPath, slow);
        const auto checker = fixture.checker();
        UpdatePrompt prompt(checker.get(), nullptr);
        auto* page = new QObject;
        QTimer::singleShot(0, page, [page] { delete page; });

        QCOMPARE(waitForTask(prompt.offerIfAvailable(page)), false);

        QCOMPARE(fixture.manifestRequests(), 1);
        QVERIFY(!prompt.offerVisible());
        // An offer that nobody saw must not use up the one offer of the run. The check also needs
        // this test to run before those that show the dialog.
        QVERIFY(!UpdatePrompt::shownThisRun());
    }

    void offerIsShownOncePerRun()
    {
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        fixture.offer(readyManifest("99", "2.0.1"));
        const auto checker = fixture.checker();
        UpdatePrompt onLogin(checker.get(), nullptr);
        UpdatePrompt inShell(checker.get(), nullptr);
        QObject loginPage;
        QObject shellPage;

        QCOMPARE(waitForTask(onLogin.offerIfAvailable(&loginPage)), true);
        QVERIFY(onLogin.offerVisible());
        QCOMPARE(onLogin.version(), QString("2.0.1"));
        QCOMPARE(onLogin.releaseNotes(), QString("Faster sending."));

        // Both the other prompt and the one that already made the offer are refused, and the
        // request count below stays at 1.
        QCOMPARE(waitForTask(inShell.offerIfAvailable(&shellPage)), false);
        QCOMPARE(waitForTask(onLogin.offerIfAvailable(&loginPage)), false);
        QVERIFY(!inShell.offerVisible());
        QCOMPARE(fixture.manifestRequests(), 1);

        // "Update Now" opens the download page for the page that asked.
        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::Opens);
        // Returns before the opener has been called, hence the wait below.
        onLogin.updateNow();
        QVERIFY(!onLogin.offerVisible());
        QVERIFY(waitUntil([&] { return opened.size() == 1; }));
        QCOMPARE(opened.first(), checker->downloadUrl());
        QVERIFY(!QSettings(fixture.settingsPath(), QSettings::IniFormat).contains("update_snoozed_until"));
    }

    // When the session ends, its page goes, and with it the offer: "Update Now" has nothing to act for.
    void offerClosesWithItsPage()
    {
        // The test before this one has set the flag, and with it set the offer below would be
        // refused.
        UpdatePrompt::forgetShownThisRunForTests();
        UpdateFixture fixture;
        QVERIFY(fixture.web.listen());
        fixture.offer(readyManifest("99", "2.0.1"));
        const auto checker = fixture.checker();
        UpdatePrompt prompt(checker.get(), nullptr);
        auto shell = std::make_unique<QObject>();
        QCOMPARE(waitForTask(prompt.offerIfAvailable(shell.get())), true);
        QVERIFY(prompt.offerVisible());

        QList<QUrl> opened;
        ExternalLink::opener = recordingOpener(&opened, OpenerOutcome::ReportsFailure);
        shell.reset();
        // Checked without running the event loop in between: the page's destruction itself has to
        // close the offer.
        QVERIFY(!prompt.offerVisible());
        prompt.updateNow();
        // Gives an opener started by mistake time to record its call.
        QTest::qWait(100);
        QVERIFY(opened.isEmpty());

        // The same holds for the fallback that offers to copy the address.
        auto page = std::make_unique<QObject>();
        QCOMPARE(waitForTask(prompt.openDownload(page.get())), false);
        QVERIFY(prompt.openFailedVisible());
        page.reset();
        QVERIFY(!prompt.openFailedVisible());
    }

private:
    ExternalLink::Opener _defaultOpener;
};

// The clipboard needs a GUI application object, so QTEST_GUILESS_MAIN would not do here.
QTEST_MAIN(UpdatePromptTest)
#include "tst_update_prompt.moc"
