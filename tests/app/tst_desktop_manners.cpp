#include "SingleInstance.h"
#include "WindowState.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using kalvento::WindowState;

// The client as a desktop program: its window comes back as it was left, a second start hands over
// to the first, and the end signals of a desktop close it the normal way.
class DesktopMannersTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // The real program, with its settings in a folder of its own and no service to reach.
    QProcess* startClient(const QStringList& extra = {})
    {
        auto* client = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path());
        env.insert("QT_QUICK_CONTROLS_STYLE", "Material");
        client->setProcessEnvironment(env);
        client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client->start(QStringLiteral(KALVENTO_CLIENT_BINARY),
                      QStringList{"--service-url", "http://127.0.0.1:9"} + extra);
        return client;
    }

    static bool instanceRuns()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QString::fromLatin1(kalvento::SingleInstance::defaultName));
    }

private slots:
    void keptPlaceFitsTheScreens_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("on screen") << QRect(100, 80, 900, 700) << QRect(100, 80, 900, 700);
        QTest::newRow("a little over the edge") << QRect(500, 80, 900, 700) << QRect(500, 80, 900, 700);
        QTest::newRow("on an unplugged monitor") << QRect(2000, 80, 900, 700) << QRect(190, 162, 900, 700);
        QTest::newRow("title bar above the screen")
            << QRect(100, -300, 900, 700) << QRect(190, 162, 900, 700);
        QTest::newRow("larger than the screen") << QRect(3000, 0, 2560, 1440) << screen;
        QTest::newRow("kept on a larger monitor") << QRect(0, 0, 1920, 1080) << screen;
        QTest::newRow("taller than the screen") << QRect(200, 0, 900, 1200) << QRect(200, 0, 900, 1024);
        QTest::newRow("nothing kept") << QRect() << QRect();
        QTest::newRow("a sliver") << QRect(10, 10, 40, 30) << QRect();
    }
    void keptPlaceFitsTheScreens()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, expected);
        QCOMPARE(WindowState::fitted(kept, {QRect(0, 0, 1280, 1024)}), expected);
    }

    void stateComesBackAtTheNextStart()
    {
        QSettings settings(home.filePath("state.ini"), QSettings::IniFormat);
        WindowState state(settings);
        QWindow first;
        QVERIFY(!state.restore(first)); // nothing kept yet
        first.setGeometry(120, 90, 900, 650);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        state.save(first);

        QWindow next;
        QVERIFY(state.restore(next));
        QCOMPARE(next.geometry(), QRect(120, 90, 900, 650));

        // Maximised: the state comes back and the normal size stays the one kept before.
        first.showMaximized();
        QTRY_VERIFY(first.windowStates().testFlag(Qt::WindowMaximized));
        state.save(first);
        QWindow third;
        QVERIFY(state.restore(third));
        QVERIFY(third.windowStates().testFlag(Qt::WindowMaximized));
        QCOMPARE(settings.value("window/geometry").toRect(), QRect(120, 90, 900, 650));
    }

    void secondStartHandsOverAndTerminationQuitsCleanly()
    {
        QVERIFY(home.isValid());
        QVERIFY2(!instanceRuns(), "another client runs in this session");
        QProcess* first = startClient({"-qwindowgeometry", "820x640+30+40"});
        QTRY_VERIFY_WITH_TIMEOUT(instanceRuns(), 60000);

        QProcess* second = startClient();
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // What a desktop sends at log-out: the client ends normally and keeps its window's state.
        first->terminate();
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QSettings kept(home.filePath("Kalvento/Kalvento.conf"), QSettings::IniFormat);
        QCOMPARE(kept.value("window/geometry").toRect().size(), QSize(820, 640));
        QVERIFY(!instanceRuns());
    }
};

QTEST_MAIN(DesktopMannersTest)
#include "tst_desktop_manners.moc"
