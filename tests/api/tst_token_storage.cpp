#include "MemorySecureStore.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QTimeZone>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString tokenKey = TokenStorage::tokenKey;
const QString expiryKey = TokenStorage::tokenExpiresAtKey;
const QString queueKey = TokenStorage::pendingRevokesKey;
const QString missing = QStringLiteral("<missing>");

struct StorageFixture {
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    TokenStorage storage{store};
};
} // namespace

class TokenStorageTest : public QObject {
    Q_OBJECT

private slots:
    void localeDefaultsToTurkish();
    void sessionWithAndWithoutExpiry();
    void storedExpiryIsRead_data();
    void storedExpiryIsRead();
    void clearingKeepsTheLanguage();
    void revocationQueue_data();
    void revocationQueue();
    void concurrentQueueUpdatesAreNotLost();
    void storeFailuresReachTheCaller();
};

void TokenStorageTest::localeDefaultsToTurkish()
{
    StorageFixture fx;
    QCOMPARE(waitForTask(fx.storage.getLocale()), QStringLiteral("tr"));
    waitForTask(fx.storage.setLocale("en"));
    QCOMPARE(fx.store->values.value(TokenStorage::localeKey), QStringLiteral("en"));
    QCOMPARE(waitForTask(fx.storage.getLocale()), QStringLiteral("en"));
}

void TokenStorageTest::sessionWithAndWithoutExpiry()
{
    StorageFixture fx;
    const QDateTime expiry(QDate(2025, 3, 1), QTime(12, 30, 0, 5), QTimeZone(3 * 3600));
    waitForTask(fx.storage.setSession("tok-1", expiry));
    QCOMPARE(fx.store->values.value(tokenKey), QStringLiteral("tok-1"));
    QCOMPARE(fx.store->values.value(expiryKey), QStringLiteral("2025-03-01T09:30:00.005Z"));
    QCOMPARE(waitForTask(fx.storage.getTokenExpiresAt()), std::optional<QDateTime>(expiry));
    QCOMPARE(waitForTask(fx.storage.getToken()), std::optional<QString>("tok-1"));

    waitForTask(fx.storage.setSession("tok-2", std::nullopt));
    QCOMPARE(fx.store->values.value(tokenKey), QStringLiteral("tok-2"));
    QVERIFY(!fx.store->values.contains(expiryKey));
    QCOMPARE(waitForTask(fx.storage.getTokenExpiresAt()), std::nullopt);
}

void TokenStorageTest::storedExpiryIsRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("instant"); // UTC with milliseconds; empty when absent

    QTest::newRow("utc") << "2025-03-01T09:30:00.000Z"
                         << "2025-03-01T09:30:00.000Z";
    QTest::newRow("offset") << "2025-03-01T12:30:00+03:00"
                            << "2025-03-01T09:30:00.000Z";
    QTest::newRow("negative offset basic form") << "20250301T0700-0230"
                                                << "2025-03-01T09:30:00.000Z";
    QTest::newRow("microseconds") << "2025-03-01T09:30:00.123456Z"
                                  << "2025-03-01T09:30:00.123Z";
    QTest::newRow("word") << "never"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("impossible date") << "2025-02-30T09:30:00Z"
                                     << "";
    QTest::newRow("missing") << missing << "";
}

void TokenStorageTest::storedExpiryIsRead()
{
    QFETCH(QString, stored);
    QFETCH(QString, instant);

    StorageFixture fx;
    if (stored != missing)
        fx.store->values.insert(expiryKey, stored);
    const auto expiry = waitForTask(fx.storage.getTokenExpiresAt());
    QCOMPARE(expiry.has_value(), !instant.isEmpty());
    if (expiry)
        QCOMPARE(expiry->toUTC().toString(Qt::ISODateWithMs), instant);
}

void TokenStorageTest::clearingKeepsTheLanguage()
{
    StorageFixture fx;
    const QMap<QString, QString> initial{{tokenKey, "t"},
                                         {expiryKey, "2025-03-01T09:30:00.000Z"},
                                         {TokenStorage::actingAsTenantIdKey, "7"},
                                         {TokenStorage::localeKey, "fr"},
                                         {queueKey, R"(["old"])"}};
    fx.store->values = initial;
    waitForTask(fx.storage.clearToken());
    QCOMPARE(fx.store->values.keys(),
             (QStringList{TokenStorage::actingAsTenantIdKey, TokenStorage::localeKey, queueKey}));

    fx.store->values = initial;
    waitForTask(fx.storage.clearAll());
    QCOMPARE(fx.store->values.keys(), (QStringList{TokenStorage::localeKey, queueKey}));
    QCOMPARE(waitForTask(fx.storage.getToken()), std::nullopt);
    // Clearing what is already gone is harmless.
    waitForTask(fx.storage.clearAll());
}

void TokenStorageTest::revocationQueue_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("operations"); // "+t" adds t, "-t" removes t
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("writes");

    QTest::newRow("add to empty") << missing << QStringList{"+t1"} << QStringList{"t1"} << R"(["t1"])" << 1;
    QTest::newRow("same token twice")
        << missing << QStringList{"+t1", "+t1"} << QStringList{"t1"} << R"(["t1"])" << 1;
    QTest::newRow("sixth drops the oldest")
        << missing << QStringList{"+t1", "+t2", "+t3", "+t4", "+t5", "+t6"}
        << QStringList{"t2", "t3", "t4", "t5", "t6"} << R"(["t2","t3","t4","t5","t6"])" << 6;
    QTest::newRow("empty token ignored") << missing << QStringList{"+"} << QStringList{} << missing << 0;
    QTest::newRow("object form reads empty")
        << R"({"t1":true})" << QStringList{} << QStringList{} << R"({"t1":true})" << 0;
    QTest::newRow("object form replaced")
        << R"({"t1":true})" << QStringList{"+t2"} << QStringList{"t2"} << R"(["t2"])" << 1;
    QTest::newRow("broken json replaced")
        << R"(["t1",)" << QStringList{"+t2"} << QStringList{"t2"} << R"(["t2"])" << 1;
    QTest::newRow("only texts count") << R"([1,"","tok",null,["x"]])" << QStringList{} << QStringList{"tok"}
                                      << R"([1,"","tok",null,["x"]])" << 0;
    QTest::newRow("remove the only token deletes the key")
        << R"(["t1"])" << QStringList{"-t1"} << QStringList{} << missing << 0;
    QTest::newRow("remove every copy")
        << R"(["a","b","a"])" << QStringList{"-a"} << QStringList{"b"} << R"(["b"])" << 1;
    QTest::newRow("remove absent writes back")
        << R"(["a"])" << QStringList{"-z"} << QStringList{"a"} << R"(["a"])" << 1;
    QTest::newRow("remove from empty value") << "" << QStringList{"-z"} << QStringList{} << missing << 0;
}

void TokenStorageTest::revocationQueue()
{
    QFETCH(QString, initial);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, queue);
    QFETCH(QString, stored);
    QFETCH(int, writes);

    StorageFixture fx;
    if (initial != missing)
        fx.store->values.insert(queueKey, initial);
    for (const QString& operation : operations) {
        if (operation.startsWith('+'))
            waitForTask(fx.storage.addPendingRevoke(operation.mid(1)));
        else
            waitForTask(fx.storage.removePendingRevoke(operation.mid(1)));
    }
    QCOMPARE(waitForTask(fx.storage.getPendingRevokes()), queue);
    QCOMPARE(fx.store->values.value(queueKey, missing), stored);
    QCOMPARE(fx.store->writeCount, writes);
}

void TokenStorageTest::concurrentQueueUpdatesAreNotLost()
{
    StorageFixture fx;
    fx.store->values.insert(queueKey, R"(["old"])");
    auto first = fx.storage.addPendingRevoke("a");
    auto second = fx.storage.addPendingRevoke("b");
    auto third = fx.storage.removePendingRevoke("old");
    auto fourth = fx.storage.addPendingRevoke("c");
    waitForTask(std::move(first));
    waitForTask(std::move(second));
    waitForTask(std::move(third));
    waitForTask(std::move(fourth));
    QCOMPARE(waitForTask(fx.storage.getPendingRevokes()), (QStringList{"a", "b", "c"}));
}

void TokenStorageTest::storeFailuresReachTheCaller()
{
    StorageFixture fx;
    fx.store->values.insert(queueKey, R"(["t1"])");
    fx.store->failReads = true;
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.getToken()));
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.getLocale()));
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.getPendingRevokes()));
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.addPendingRevoke("t2")));
    fx.store->failReads = false;
    fx.store->failWrites = true;
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.setSession("t", std::nullopt)));
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.addPendingRevoke("t2")));
    fx.store->failWrites = false;
    fx.store->failRemoves = true;
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitForTask(fx.storage.clearAll()));
    // A failed update leaves the queue usable for the next one.
    fx.store->failRemoves = false;
    waitForTask(fx.storage.addPendingRevoke("t3"));
    QCOMPARE(waitForTask(fx.storage.getPendingRevokes()), (QStringList{"t1", "t3"}));
}

QTEST_GUILESS_MAIN(TokenStorageTest)
#include "tst_token_storage.moc"
