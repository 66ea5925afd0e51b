#include "KeychainSecureStore.h"
#include "TestSupport.h"

#include <QProcess>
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
};

void KeychainStoreTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a D-Bus session with an unlocked Secret Service");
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
