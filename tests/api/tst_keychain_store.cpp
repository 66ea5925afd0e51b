#include "KeychainSecureStore.h"
#include "SecretServiceProbe.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QProcess>
#include <QTimeZone>
#include <QUuid>
#include <QtTest>

#include <cstdio>
#include <iostream>

using namespace kalvento;
using namespace kalvento::test;

namespace {
// Run as the second process: reads the key and compares it with the value given on standard input, so
// the value itself never appears in any output. Exit 0 on a match, 1 on a mismatch or absence, 2 on failure.
int runReader(const QString& key)
{
    std::string expected;
    std::getline(std::cin, expected);
    try {
        KeychainSecureStore store;
        const auto value = waitForTask(store.read(key));
        return value && *value == QString::fromStdString(expected) ? 0 : 1;
    } catch (const std::exception&) {
        return 2;
    }
}

// A key of its own for each run, so that no real session is touched.
QString testKey()
{
    return QStringLiteral("kalvento_test_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

class KeychainStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void valueSurvivesIntoANewProcess();
    void missingKeyIsAbsentAndRemovable();
    void sessionsOfTwoServicesInTheKeyring();
    void probeFindsTheKeyring();
};

void KeychainStoreTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a D-Bus session with an unlocked Secret Service");
}

// The keyring of this session runs (its name is owned). Registered a second time on a session where it
// is installed but not started: activatable counts as present too.
void KeychainStoreTest::probeFindsTheKeyring()
{
    QCOMPARE(waitForTask(SecretServiceProbe::probe()), SecretServiceProbe::Result::present);
}

void KeychainStoreTest::valueSurvivesIntoANewProcess()
{
    KeychainSecureStore store;
    const QString key = testKey();
    const QString value = QUuid::createUuid().toString() + QStringLiteral(" çğ");
    waitForTask(store.write(key, value));

    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {"--read-key", key});
    QVERIFY(reader.waitForStarted());
    reader.write(value.toUtf8() + '\n');
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(30000));
    const int readerExit = reader.exitCode();

    waitForTask(store.remove(key));
    QCOMPARE(readerExit, 0);
    QCOMPARE(waitForTask(store.read(key)), std::nullopt);
}

void KeychainStoreTest::missingKeyIsAbsentAndRemovable()
{
    KeychainSecureStore store;
    const QString key = testKey();
    QCOMPARE(waitForTask(store.read(key)), std::nullopt);
    waitForTask(store.remove(key));
}

// Two services of this run only, so that no real session is touched; both get names of their own.
void KeychainStoreTest::sessionsOfTwoServicesInTheKeyring()
{
    const QUrl ownRoot("https://api.kalvento.com");
    const auto keysOf = [&](const QString& host) {
        return SessionKeys::forService(QUrl("https://" + host + ".test/v1"), ownRoot);
    };
    const QString hostA = QUuid::createUuid().toString(QUuid::Id128);
    const QString hostB = QUuid::createUuid().toString(QUuid::Id128);
    auto keyring = std::make_shared<KeychainSecureStore>();
    TokenStorage a(keyring, keysOf(hostA));
    TokenStorage b(keyring, keysOf(hostB));
    waitForTask(a.setSession("token-a", QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC)));
    waitForTask(a.addPendingRevoke("queued-a"));

    // Read back through a store of its own, as the next start does.
    TokenStorage again(std::make_shared<KeychainSecureStore>(), keysOf(hostA));
    const auto token = waitForTask(again.getToken());
    const auto queue = waitForTask(again.getPendingRevokes());
    const auto otherToken = waitForTask(b.getToken());
    const auto otherQueue = waitForTask(b.getPendingRevokes());
    waitForTask(a.clearAll());
    waitForTask(a.removePendingRevoke("queued-a"));

    QVERIFY(token == std::optional<QString>("token-a"));
    QCOMPARE(queue, QStringList{"queued-a"});
    QCOMPARE(otherToken, std::nullopt);
    QCOMPARE(otherQueue, QStringList());
    QCOMPARE(waitForTask(again.getToken()), std::nullopt);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--read-key"))
        return runReader(args[2]);
    KeychainStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychain_store.moc"
