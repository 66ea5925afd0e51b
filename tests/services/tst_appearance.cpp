// The light or dark choice: the desktop portal's preference, followed while running, under the
// user's own override.
#include "AppearanceSettings.h"
#include "DesktopColorScheme.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalvento;
using Preference = DesktopColorScheme::Preference;
// Lets the enum travel in a QVariant, which the test table's column and QFETCH need. The macro has
// to stand outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(Preference)

namespace {

// A stand-in for the desktop portal, on a bus connection of its own.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Connecting under a name of its own opens a second connection, separate from the shared
    // QDBusConnection::sessionBus().
    explicit FakePortal(uint colorScheme) : colorScheme(colorScheme)
    {
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")));
    }
    // Gives the service name back, so that the next test's portal can register it and a test
    // without a portal does not find this one.
    ~FakePortal() override
    {
        bus->unregisterObject(DesktopColorScheme::path);
        bus->unregisterService(DesktopColorScheme::service);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    // False if another process, such as the desktop's real portal, already owns the service name.
    // Exporting the slots makes Read() callable over the bus, and exporting the signals sends
    // SettingChanged out on it.
    bool start()
    {
        return bus->registerService(DesktopColorScheme::service) &&
               bus->registerObject(DesktopColorScheme::path, this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    }

    // Only sends the signal; the value that Read() answers stays as it was constructed. A follower
    // can therefore learn of the change from the signal alone.
    void change(const QString& nameSpace, const QString& key, uint value)
    {
        emit SettingChanged(nameSpace, key, QDBusVariant(QVariant::fromValue(value)));
    }

    uint colorScheme;
    std::unique_ptr<QDBusConnection> bus;

public slots:
    // Version 1 of the portal wraps the value in a second variant.
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(colorScheme))));
        // Any other setting is answered with a string in the same double wrapping, not with a
        // number.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QString()))));
    }

signals:
    // The value is wrapped once here, not twice as in the answer of Read(), so a reader has to
    // cope with both depths.
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

} // namespace

// Runs DesktopColorScheme against FakePortal over the real session bus, and AppearanceSettings on
// top of it. Replies and signals arrive asynchronously, so an expected change is waited for with
// QTRY, while an expected absence of change needs a fixed wait before the check.
class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase() skips all the tests of the class.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
    }

    void readsThePortalsPreference_data()
    {
        QTest::addColumn<uint>("portalValue");
        QTest::addColumn<Preference>("expected");
        QTest::newRow("prefers dark") << 1u << Preference::dark;
        QTest::newRow("prefers light") << 2u << Preference::light;
        QTest::newRow("no preference") << 0u << Preference::none;
        // A value outside 0 to 2 has to read as no preference.
        QTest::newRow("unknown value") << 7u << Preference::none;
    }

    void readsThePortalsPreference()
    {
        QFETCH(uint, portalValue);
        QFETCH(Preference, expected);
        FakePortal portal(portalValue);
        QVERIFY(portal.start());
        DesktopColorScheme desktop;
        QSignalSpy changed(&desktop, &DesktopColorScheme::preferenceChanged);
        // No preference is also the state before the portal has answered, so the comparison below
        // would pass at once. The wait gives the answer time to arrive, and the count shows that
        // it changed nothing.
        if (expected == Preference::none) {
            QTest::qWait(300);
            QCOMPARE(changed.count(), 0);
        }
        QTRY_COMPARE(desktop.preference(), expected);
    }

    void withoutAPortalThereIsNoPreference()
    {
        DesktopColorScheme desktop;
        QTest::qWait(300);
        QCOMPARE(desktop.preference(), Preference::none);
    }

    void followsChangesWhileRunning()
    {
        FakePortal portal(2);
        QVERIFY(portal.start());
        DesktopColorScheme desktop;
        QTRY_COMPARE(desktop.preference(), Preference::light);

        portal.change("org.freedesktop.appearance", "color-scheme", 1);
        QTRY_COMPARE(desktop.preference(), Preference::dark);
        // Other settings leave the scheme alone.
        portal.change("org.freedesktop.appearance", "accent-color", 2);
        // Namespace and key must both match; each of these two signals has only one of them right.
        // Both carry 2, which would turn the scheme from dark to light if it were taken.
        portal.change("org.gnome.desktop.interface", "color-scheme", 2);
        QTest::qWait(200);
        QCOMPARE(desktop.preference(), Preference::dark);
        portal.change("org.freedesktop.appearance", "color-scheme", 0);
        QTRY_COMPARE(desktop.preference(), Preference::none);
    }

    void userChoiceOverridesTheDesktopAndIsKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        FakePortal portal(1);
        QVERIFY(portal.start());
        DesktopColorScheme desktop;
        QTRY_COMPARE(desktop.preference(), Preference::dark);

        {
            // The inner scope destroys this object and its QSettings, which writes the choice to
            // the file before it is opened again below.
            AppearanceSettings appearance(&desktop, std::make_unique<QSettings>(file, QSettings::IniFormat));
            QCOMPARE(appearance.mode(), QString("system"));
            QVERIFY(appearance.dark());
            QSignalSpy changed(&appearance, &AppearanceSettings::changed);
            appearance.setMode("light");
            QVERIFY(!appearance.dark());
            QCOMPARE(changed.count(), 1);
            // The desktop's later changes do not touch an explicit choice.
            portal.change("org.freedesktop.appearance", "color-scheme", 2);
            // Waiting for the desktop object first proves that the signal has arrived, so the
            // unchanged count means it was ignored and not merely late.
            QTRY_COMPARE(desktop.preference(), Preference::light);
            QCOMPARE(changed.count(), 1);
        }
        AppearanceSettings reopened(&desktop, std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(reopened.mode(), QString("light"));
        // An unknown mode falls back to "system". The desktop has been at light since the change
        // above, so dark() is false.
        reopened.setMode("bogus");
        QCOMPARE(reopened.mode(), QString("system"));
        QVERIFY(!reopened.dark());
        QSignalSpy changed(&reopened, &AppearanceSettings::changed);
        portal.change("org.freedesktop.appearance", "color-scheme", 1);
        QTRY_VERIFY(reopened.dark());
        // The spy was created after the mode was set, so the one signal counted is the desktop's
        // change, which gets through again in "system" mode.
        QCOMPARE(changed.count(), 1);
        reopened.setMode("dark");
        QVERIFY(reopened.dark());
    }
};

QTEST_GUILESS_MAIN(AppearanceTest)
#include "tst_appearance.moc"
