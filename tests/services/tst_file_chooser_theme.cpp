// The platform theme chosen at start: the desktop's file chooser where the session offers it.
#include "FileChooserTheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

using namespace kalvento;

namespace {

// The class info fixes the D-Bus interface name that Qt exports the property under; without it Qt
// would derive one from the C++ class name.
class FileChooser : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
    Q_PROPERTY(uint version READ version)
public:
    uint version() const { return 3; }
};

// Served under the same service name and path as the file chooser, so a portal that is present but
// lacks that interface must still give false.
class Settings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
    Q_PROPERTY(uint version READ version)
public:
    uint version() const { return 1; }
};

// A stand-in portal on a bus connection of its own. It answers from a thread of its own, as a portal
// in another process would, unless it is to hang: then it lives on the thread that waits for it.
class FakePortal {
public:
    // With answers set, the object moves to the started thread before start() exports it, so calls
    // are handled there while the test's thread is blocked. The object must have no parent, or
    // moveToThread() would refuse.
    FakePortal(std::unique_ptr<QObject> object, bool answers) : _object(std::move(object))
    {
        if (answers) {
            _thread.start();
            _object->moveToThread(&_thread);
        }
        // A connection with a name of its own stays apart from QDBusConnection::sessionBus(),
        // which the test asks through, so the question crosses the bus as it would between
        // processes.
        _bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")));
    }
    ~FakePortal()
    {
        // Path and service go before the object does, so no call can reach a deleted object.
        // Dropping the connection name matters for the next row: connectToBus() with a name still
        // in use hands back the old connection.
        _bus->unregisterObject(FileChooserTheme::portalPath);
        _bus->unregisterService(FileChooserTheme::portalService);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        if (_thread.isRunning()) {
            QMetaObject::invokeMethod(_object.get(), [object = _object.release()] { delete object; });
            _thread.quit();
            // A QThread must have finished before it is destroyed, so the destructor blocks here
            // until the event loop has ended.
            _thread.wait();
        }
    }

    // Gives false if the service name is already taken, and then exports nothing. Only properties
    // are exported, and Qt answers reads of them itself.
    bool start()
    {
        return _bus->registerService(FileChooserTheme::portalService) &&
               _bus->registerObject(FileChooserTheme::portalPath, _object.get(),
                                    QDBusConnection::ExportAllProperties);
    }

private:
    // When no thread was started, this pointer still owns the object at the end and deletes it on
    // the test's thread.
    std::unique_ptr<QObject> _object;
    QThread _thread;
    std::unique_ptr<QDBusConnection> _bus;
};

} // namespace

class FileChooserThemeTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        // An empty "chosen" means that the choice is left to Qt. "busAsked" is a result of its
        // own: a theme already named must settle the matter without a question to the bus.
        QTest::addColumn<QByteArray>("userTheme");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("fileChooser");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<bool>("busAsked");
        const QByteArray portal(FileChooserTheme::portalTheme);
        QTest::newRow("portal offers a file chooser")
            << QByteArray() << QByteArrayList() << true << portal << true;
        QTest::newRow("no file chooser") << QByteArray() << QByteArrayList() << false << QByteArray() << true;
        // Set but empty counts the same as unset, and unrelated arguments such as --service-url do
        // not count as a theme.
        QTest::newRow("an empty variable names no theme")
            << QByteArray("") << QByteArrayList{"--service-url", "x"} << true << portal << true;
        QTest::newRow("the user's theme stays")
            << QByteArray("gtk3") << QByteArrayList() << true << QByteArray() << false;
        // One dash with the value as the next argument; the row after it has two dashes and an
        // equals sign. Both forms must be recognised.
        QTest::newRow("a theme on the command line")
            << QByteArray() << QByteArrayList{"-platformtheme", "kde"} << true << QByteArray() << false;
        QTest::newRow("joined to its value")
            << QByteArray() << QByteArrayList{"--platformtheme=kde"} << true << QByteArray() << false;
    }

    void choice()
    {
        QFETCH(QByteArray, userTheme);
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, fileChooser);
        QFETCH(QByteArray, chosen);
        QFETCH(bool, busAsked);
        bool asked = false;
        // The bus question is passed as a callable, so this test needs no bus and can record
        // whether choose() called it at all.
        const QByteArray theme = FileChooserTheme::choose(userTheme, arguments, [&] {
            asked = true;
            return fileChooser;
        });
        QCOMPARE(theme, chosen);
        QCOMPARE(asked, busAsked);
    }

    void busAnswer_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no portal") << "" << false;
        QTest::newRow("portal with a file chooser") << "fileChooser" << true;
        QTest::newRow("portal without one") << "settings" << false;
        QTest::newRow("portal that does not answer") << "hangs" << false;
    }

    void busAnswer()
    {
        QFETCH(QString, portal);
        QFETCH(bool, offered);
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus");
        // A real portal would hold the service name: the fake could not register, and the "no
        // portal" row would get the real one's answer.
        if (bus.interface()->isServiceRegistered(FileChooserTheme::portalService))
            QSKIP("a real portal runs on this bus");
        std::unique_ptr<FakePortal> fake;
        if (!portal.isEmpty()) {
            std::unique_ptr<QObject> object;
            if (portal == "settings")
                object = std::make_unique<Settings>();
            else
                object = std::make_unique<FileChooser>();
            // The "hangs" row exports the same FileChooser as the row that expects true; only its
            // silence makes the expected answer false.
            fake = std::make_unique<FakePortal>(std::move(object), portal != "hangs");
            QVERIFY(fake->start());
        }
        // Started once the portal is up, so its set-up time is not counted. The bound below leaves
        // one timeout of slack above two full ones.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(FileChooserTheme::fileChooserOn(bus, FileChooserTheme::probeTimeoutMs), offered);
        // Two questions at most, each bounded: the window never waits long for the bus.
        QVERIFY2(clock.elapsed() < 3 * FileChooserTheme::probeTimeoutMs,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void withoutABusQtChooses()
    {
        // A connection looked up by a name that was never connected is a disconnected one, so this
        // case runs without a session bus too.
        QVERIFY(!FileChooserTheme::fileChooserOn(QDBusConnection(QStringLiteral("not-connected")), 100));
    }
};

QTEST_GUILESS_MAIN(FileChooserThemeTest)
#include "tst_file_chooser_theme.moc"
