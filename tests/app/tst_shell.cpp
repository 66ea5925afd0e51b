#include "AppServices.h"
#include "MemorySecureStore.h"
#include "ShellController.h"
#include "TestSupport.h"

#include <QTest>

using namespace kalvento;
using namespace kalvento::test;

// The shell's own state: sections, the two-factor set-up notice and the expiry warning.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(ShellController::expiresSoon(now.addSecs(minutesAhead * 60), now), warned);

        // Through the stored expiry, as the shell reads it once it is shown (a minute of slack).
        store->values.insert("kalvento_token_expires_at",
                             now.addSecs(minutesAhead * 60 + (warned ? -60 : 0)).toString(Qt::ISODateWithMs));
        AppServices services(AppConfig{ServiceEndpoints::fromBuild(), [store] { return store; }});
        ShellController shell;
        shell.setServices(&services);
        shell.warnIfSessionExpiresSoon();
        QTest::qWait(50);
        QCOMPARE(services.snackBarHost()->visible(), warned);
        if (warned)
            QCOMPARE(services.snackBarHost()->text(), qtTrId("sessionExpiresSoon"));
    }

    void sectionsOpenFreshOrKeepTheCurrentOne()
    {
        ShellController shell;
        QCOMPARE(shell.sections().size(), 20);
        QCOMPARE(shell.currentSection().value("name").toString(), QString("dashboard"));
        QVERIFY(!shell.open("dashboard"));
        QVERIFY(shell.open("balance"));
        QCOMPARE(shell.currentSection().value("labelKey").toString(), QString("navBalance"));
        QVERIFY(!shell.open("nonsense"));
        QCOMPARE(shell.currentSection().value("name").toString(), QString("balance"));
    }

    void setupNoticeFollowsTheUserAndItsClosing()
    {
        ShellController shell;
        shell.setUser({{"twoFactorSetupRequired", false}});
        QVERIFY(!shell.setupNoticeWanted());
        shell.setUser({{"twoFactorSetupRequired", true}});
        QVERIFY(shell.setupNoticeWanted());
        shell.dismissSetupNotice();
        QVERIFY(!shell.setupNoticeWanted());
    }
};

QTEST_GUILESS_MAIN(ShellTest)
#include "tst_shell.moc"
