/*
 * Checks the shell's logic without a window: the expiry warning, the open section, the switcher's
 * ranking, the set-up notice and the memory trim after a section is left. Most tests drive a
 * ShellController directly. The ranking and the 72-hour rule are static functions that get all
 * their input as arguments; the expiry test also follows the path from the stored expiry to the
 * snack bar. The trim is tried first on an IdleTrim with a short delay, then on the one the
 * controller owns.
 */
#include "AppLocalizations.h"
#include "AppSection.h"
#include "AppServices.h"
#include "IdleTrim.h"
#include "MemorySecureStore.h"
#include "ShellController.h"
#include "TestSupport.h"

#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The shell's own state: sections, the two-factor set-up notice and the expiry warning.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // The window includes its far end and excludes the past: 72 hours (4320 minutes) warns, 73
    // hours does not, and neither does an expiry one minute ago.
    void expiryWarningWindow_data()
    {
        QTest::addColumn<qint64>("minutesAhead");
        QTest::addColumn<bool>("warned");
        QTest::newRow("71 hours") << 71LL * 60 << true;
        QTest::newRow("exactly 72 hours") << 72LL * 60 << true;
        QTest::newRow("73 hours") << 73LL * 60 << false;
        QTest::newRow("already passed") << -1LL << false;
    }

    void expiryWarningWindow()
    {
        QFETCH(qint64, minutesAhead);
        QFETCH(bool, warned);
        auto store = std::make_shared<MemorySecureStore>();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Both times derive from the same reading of the clock, so the row with exactly 72 hours
        // does not depend on how fast the test runs.
        QCOMPARE(ShellController::expiresSoon(now.addSecs(minutesAhead * 60), now), warned);

        // Through the stored expiry, as the shell reads it once it is shown (a minute of slack).
        store->values.insert("kalvento_token_expires_at",
                             now.addSecs(minutesAhead * 60 + (warned ? -60 : 0)).toString(Qt::ISODateWithMs));
        AppServices services(AppConfig{ServiceEndpoints::fromBuild(), [store] { return store; }});
        ShellController shell;
        shell.setServices(&services);
        shell.warnIfSessionExpiresSoon();
        // The warning may come only after the event loop has run; in rows without one, the pause
        // gives a false warning time to appear.
        QTest::qWait(50);
        QCOMPARE(services.snackBarHost()->visible(), warned);
        if (warned)
            QCOMPARE(services.snackBarHost()->text(), qtTrId("sessionExpiresSoon"));
    }

    void sectionsOpenFreshOrKeepTheCurrentOne()
    {
        ShellController shell;
        // A new section changes this number and the one at the end of the ranking test.
        QCOMPARE(shell.sections().size(), 20);
        QCOMPARE(shell.currentSection().value("name").toString(), QString("dashboard"));
        // open() tells whether the section changed: false for the one already open, and false for
        // an unknown name, which leaves "balance" in place below.
        QVERIFY(!shell.open("dashboard"));
        QVERIFY(shell.open("balance"));
        QCOMPARE(shell.currentSection().value("labelKey").toString(), QString("navBalance"));
        QVERIFY(!shell.open("nonsense"));
        QCOMPARE(shell.currentSection().value("name").toString(), QString("balance"));
    }

    // A burst of section changes costs one pass, which collects what the left screens' scripts held.
    void idleTrimCollectsOnceAfterABurst()
    {
        QJSEngine engine;
        // A script's object that nothing refers to any longer, as a left screen's are.
        QPointer<QObject> dropped = new QObject;
        {
            // The object has no parent, so the engine takes ownership of it. Once the wrapper goes
            // out of scope nothing refers to the object and the next collection may delete it.
            const QJSValue wrapper = engine.newQObject(dropped);
        }
        IdleTrim trim(std::chrono::milliseconds(100));
        QSignalSpy trimmed(&trim, &IdleTrim::trimmed);
        // The calls come at about 0, 30 and 60 ms and the loop ends near 90 ms, within the 100 ms
        // delay, so the object must still be alive right after it.
        for (int i = 0; i < 3; ++i) {
            trim.schedule(&engine);
            QTest::qWait(30);
        }
        QVERIFY(!dropped.isNull());
        QVERIFY(trimmed.wait(2000));
        // Longer than the delay, so a second pass left over from the burst would show in the
        // count.
        QTest::qWait(300);
        QCOMPARE(trimmed.count(), 1);
        // Released on the next pass of the loop after the collection.
        QTRY_VERIFY(dropped.isNull());
    }

    void leavingASectionSchedulesATrim()
    {
        ShellController shell;
        auto* trim = shell.findChild<IdleTrim*>();
        QVERIFY(trim);
        QSignalSpy trimmed(trim, &IdleTrim::trimmed);
        QVERIFY(!shell.open("dashboard"));
        // This wait runs its full length when all is well. It proves something only while it is
        // longer than the controller's own trim delay.
        QVERIFY(!trimmed.wait(1500));
        QVERIFY(shell.open("balance"));
        QVERIFY(trimmed.wait(3000));
    }

    // The switcher's order in the catalogue's own labels: the whole name, then a name or a word that
    // begins with the typed text, then the rest; drawer order within each.
    void switcherRanksWholeNamesAndWordStartsFirst_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en whole name before a later word")
            << "en"
            << "Settings" << QStringList{"settings", "channelsSettings"};
        QTest::newRow("en lower case, word start before inside")
            << "en"
            << "sett" << QStringList{"settings", "channelsSettings"};
        QTest::newRow("en name start before word start") << "en"
                                                         << "send" << QStringList{"sendSms", "channelsSend"};
        // The text starts the name of smsRules but only a later word of the other two, which then
        // keep their drawer order.
        QTest::newRow("en name start before earlier word starts")
            << "en"
            << "sms" << QStringList{"smsRules", "sendSms", "bulkSms"};
        QTest::newRow("tr whole name") << "tr"
                                       << "Ayarlar" << QStringList{"settings", "channelsSettings"};
        QTest::newRow("tr dotless i typed as i") << "tr"
                                                 << "AYARLARI" << QStringList{"channelsSettings"};
        QTest::newRow("tr dotted capital I typed as i") << "tr"
                                                        << "ileri" << QStringList{"scheduledMessages"};
        QTest::newRow("tr trimmed, word start") << "tr"
                                                << "  kampanya " << QStringList{"doctorCampaigns"};
        QTest::newRow("de whole name before inside a word")
            << "de"
            << "einstellungen" << QStringList{"settings", "channelsSettings"};
        QTest::newRow("de after a hyphen") << "de"
                                           << "regeln" << QStringList{"smsRules"};
        QTest::newRow("ru whole name before name start")
            << "ru"
            << "настройки" << QStringList{"settings", "channelsSettings"};
        QTest::newRow("ru name start before an earlier word start")
            << "ru"
            << "рассылк" << QStringList{"doctorCampaigns", "bulkSms"};
        QTest::newRow("nothing matches") << "en"
                                         << "xyz" << QStringList{};
    }

    void switcherRanksWholeNamesAndWordStartsFirst()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        const AppLocalizations& catalogue = AppLocalizations::lookup(language);
        QStringList labels;
        // rankSections returns indexes into the list it is given, so the labels must stand in the
        // order of appSections() for the names to be looked up again below.
        for (const AppSectionInfo& info : appSections())
            labels.append(catalogue.text(info.labelKey));
        QStringList found;
        for (const int index : ShellController::rankSections(typed, labels))
            found.append(QString::fromLatin1(appSections().at(index).name));
        QCOMPARE(found, expected);
        // Empty text filters nothing: every section stays in the list.
        QCOMPARE(ShellController::rankSections(QString(), labels).size(), 20);
    }

    void setupNoticeFollowsTheUserAndItsClosing()
    {
        ShellController shell;
        shell.setUser({{"twoFactorSetupRequired", false}});
        QVERIFY(!shell.setupNoticeWanted());
        shell.setUser({{"twoFactorSetupRequired", true}});
        QVERIFY(shell.setupNoticeWanted());
        // Closing the notice hides it although the user's set-up flag is still true.
        shell.dismissSetupNotice();
        QVERIFY(!shell.setupNoticeWanted());
    }
};

QTEST_GUILESS_MAIN(ShellTest)
#include "tst_shell.moc"
