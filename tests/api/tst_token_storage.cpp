/*
 * Checks how session data, the language and the queue of pending revocations are written to and
 * read from a key-value store. An in-memory store stands underneath, whose raw values, write count
 * and failure switches the tests reach directly. Every test that needs a store builds a fresh one,
 * so nothing carries over between cases. Asynchronous storage calls are run to their end through
 * waitForTask, and results are compared both through the storage interface and in the raw map. The
 * last two tests cover key names per service root and two storages sharing one store.
 */
#include "MemorySecureStore.h"
#include "TestSupport.h"
#include "TokenStorage.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

using namespace kalvento;
using namespace kalvento::test;

namespace {
const QString tokenKey = TokenStorage::tokenKey;
const QString expiryKey = TokenStorage::tokenExpiresAtKey;
const QString queueKey = TokenStorage::pendingRevokesKey;
// Marks an absent key in the data rows, which is a different case from a stored empty string. As
// the default of value() it also turns an absent key into a text that can be compared.
const QString missing = QStringLiteral("<missing>");

// The order of the members matters: storage is constructed from store, and members are initialised
// in the order of declaration. Sharing the pointer lets a test look at the very map that the
// storage writes to.
struct StorageFixture {
    std::shared_ptr<MemorySecureStore> store = std::make_shared<MemorySecureStore>();
    TokenStorage storage{store};
};
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and reads its columns with QFETCH.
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
    void keysFollowTheServiceRoot_data();
    void keysFollowTheServiceRoot();
    void sessionsOfTwoServicesStayApart();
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
    // 12:30:00.005 at three hours ahead of UTC is stored as 09:30:00.005Z. The 5 ms are there to
    // show that the stored text keeps milliseconds.
    const QDateTime expiry(QDate(2025, 3, 1), QTime(12, 30, 0, 5), QTimeZone(3 * 3600));
    waitForTask(fx.storage.setSession("tok-1", expiry));
    QCOMPARE(fx.store->values.value(tokenKey), QStringLiteral("tok-1"));
    QCOMPARE(fx.store->values.value(expiryKey), QStringLiteral("2025-03-01T09:30:00.005Z"));
    // QDateTime compares instants, so the value read back equals the original even if it comes
    // back in another time zone.
    QCOMPARE(waitForTask(fx.storage.getTokenExpiresAt()), std::optional<QDateTime>(expiry));
    QCOMPARE(waitForTask(fx.storage.getToken()), std::optional<QString>("tok-1"));

    // A session without an expiry has to delete the old expiry key; otherwise tok-2 would inherit
    // the end time of tok-1.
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
    // The offset is subtracted to get UTC: 07:00 minus (-02:30) is 09:30.
    QTest::newRow("negative offset basic form") << "20250301T0700-0230"
                                                << "2025-03-01T09:30:00.000Z";
    // Digits finer than a millisecond do not survive: .123456 reads as .123.
    QTest::newRow("microseconds") << "2025-03-01T09:30:00.123456Z"
                                  << "2025-03-01T09:30:00.123Z";
    // Text that is no date reads as "no expiry" and raises no error. The same holds for the empty
    // value and for February 30 below.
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
    // The "empty" row stores an empty string while the "missing" row leaves the key out, so both
    // ways of having no value are covered.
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
    // One value under each key, so the keys left after a clear show exactly what it removed.
    const QMap<QString, QString> initial{{tokenKey, "t"},
                                         {expiryKey, "2025-03-01T09:30:00.000Z"},
                                         {TokenStorage::actingAsTenantIdKey, "7"},
                                         {TokenStorage::localeKey, "fr"},
                                         {queueKey, R"(["old"])"}};
    fx.store->values = initial;
    waitForTask(fx.storage.clearToken());
    // QMap returns its keys in ascending order, so the expected list has to be written in that
    // order too. Only the token and its expiry are gone here.
    QCOMPARE(fx.store->values.keys(),
             (QStringList{TokenStorage::actingAsTenantIdKey, TokenStorage::localeKey, queueKey}));

    fx.store->values = initial;
    // clearAll also drops the acting tenant, but the language and the pending revocations outlive
    // it.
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
    // Counts writes made through the store. Values the test inserts straight into the map and
    // removals of a key do not count, as the rows that expect 0 show.
    QTest::addColumn<int>("writes");

    QTest::newRow("add to empty") << missing << QStringList{"+t1"} << QStringList{"t1"} << R"(["t1"])" << 1;
    // The second add finds the token already queued and writes nothing, hence one write for two
    // operations.
    QTest::newRow("same token twice")
        << missing << QStringList{"+t1", "+t1"} << QStringList{"t1"} << R"(["t1"])" << 1;
    // The queue holds five tokens at most. Each of the six adds writes, and the sixth pushes out
    // t1, the one at the front.
    QTest::newRow("sixth drops the oldest")
        << missing << QStringList{"+t1", "+t2", "+t3", "+t4", "+t5", "+t6"}
        << QStringList{"t2", "t3", "t4", "t5", "t6"} << R"(["t2","t3","t4","t5","t6"])" << 6;
    QTest::newRow("empty token ignored") << missing << QStringList{"+"} << QStringList{} << missing << 0;
    // Reading an unexpected form gives an empty queue but leaves the stored text as it was; only
    // the next add replaces it.
    QTest::newRow("object form reads empty")
        << R"({"t1":true})" << QStringList{} << QStringList{} << R"({"t1":true})" << 0;
    QTest::newRow("object form replaced")
        << R"({"t1":true})" << QStringList{"+t2"} << QStringList{"t2"} << R"(["t2"])" << 1;
    QTest::newRow("broken json replaced")
        << R"(["t1",)" << QStringList{"+t2"} << QStringList{"t2"} << R"(["t2"])" << 1;
    // Numbers, empty strings, nulls and nested arrays are skipped one by one, so a single bad
    // entry does not cost the good ones.
    QTest::newRow("only texts count") << R"([1,"","tok",null,["x"]])" << QStringList{} << QStringList{"tok"}
                                      << R"([1,"","tok",null,["x"]])" << 0;
    // A queue that becomes empty deletes its key instead of storing an empty array, so no write is
    // counted.
    QTest::newRow("remove the only token deletes the key")
        << R"(["t1"])" << QStringList{"-t1"} << QStringList{} << missing << 0;
    QTest::newRow("remove every copy")
        << R"(["a","b","a"])" << QStringList{"-a"} << QStringList{"b"} << R"(["b"])" << 1;
    // A removal that matches nothing still writes the remaining queue, unlike a repeated add.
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
    // Comparing the raw text after the read above also shows that reading did not change it.
    QCOMPARE(fx.store->values.value(queueKey, missing), stored);
    QCOMPARE(fx.store->writeCount, writes);
}

void TokenStorageTest::concurrentQueueUpdatesAreNotLost()
{
    StorageFixture fx;
    fx.store->values.insert(queueKey, R"(["old"])");
    // All four updates are requested before the first is waited for. Each one reads, changes and
    // writes the same key, so overlapping runs would overwrite one another. Taken in order they
    // give old,a then old,a,b then a,b then a,b,c.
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
    // Adding has to read the queue first, so a failing read fails the add as well and the stored
    // queue is not replaced by a new one.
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
    // The result holds t1 and t3 only: neither failed add of t2 left a trace, and the failed
    // clearAll did not touch the queue.
    waitForTask(fx.storage.addPendingRevoke("t3"));
    QCOMPARE(waitForTask(fx.storage.getPendingRevokes()), (QStringList{"t1", "t3"}));
}

void TokenStorageTest::keysFollowTheServiceRoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("own");
    QTest::newRow("the same root") << "https://api.kalvento.com" << true;
    // Letter case in scheme and host, the default port 443 and a bare trailing slash make no
    // difference to the comparison. A different port, path or scheme does, as the next rows show.
    QTest::newRow("spelt otherwise") << "HTTPS://API.Kalvento.com:443/" << true;
    QTest::newRow("another port") << "https://api.kalvento.com:8443" << false;
    QTest::newRow("another path") << "https://api.kalvento.com/staging" << false;
    QTest::newRow("plain http") << "http://api.kalvento.com" << false;
    QTest::newRow("the local demo") << "http://127.0.0.1:8787" << false;
}

void TokenStorageTest::keysFollowTheServiceRoot()
{
    QFETCH(QString, root);
    QFETCH(bool, own);
    const QUrl ownRoot("https://api.kalvento.com");
    const SessionKeys keys = SessionKeys::forService(QUrl(root), ownRoot);
    const SessionKeys plain = SessionKeys::own();
    QCOMPARE(plain.token, QString(TokenStorage::tokenKey));
    QCOMPARE(plain.tokenExpiresAt, QString(TokenStorage::tokenExpiresAtKey));
    QCOMPARE(plain.pendingRevokes, QString(TokenStorage::pendingRevokesKey));
    QCOMPARE(plain.actingAsTenantId, QString(TokenStorage::actingAsTenantIdKey));
    if (own) {
        QCOMPARE(keys.token, plain.token);
        // The rest applies to foreign roots only; the own root keeps the plain names checked
        // above.
        return;
    }
    // Names of its own, the same in every run, made of characters any keyring takes.
    const QRegularExpression name("^kalvento_[0-9a-f]{16}_(token|token_expires_at|pending_revokes|"
                                  "acting_as_tenant_id)$");
    for (const QString& key : {keys.token, keys.tokenExpiresAt, keys.pendingRevokes, keys.actingAsTenantId})
        QVERIFY2(name.match(key).hasMatch(), qPrintable(key));
    // A trailing slash must not change the derived names, or the same service would lose its
    // stored session over a spelling.
    QCOMPARE(SessionKeys::forService(QUrl(root + "/"), ownRoot).token, keys.token);
    QVERIFY(keys.token != SessionKeys::forService(QUrl("https://other.test"), ownRoot).token);
}

// One keyring, two services: neither reads, queues over or clears the other's session.
void TokenStorageTest::sessionsOfTwoServicesStayApart()
{
    auto store = std::make_shared<MemorySecureStore>();
    TokenStorage own(store);
    // Both storages work on one store, so only their key names keep them apart.
    TokenStorage demo(
        store, SessionKeys::forService(QUrl("http://127.0.0.1:8787"), QUrl("https://api.kalvento.com")));
    const QDateTime expiry(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    waitForTask(own.setSession("real", expiry));
    for (const char* token : {"r1", "r2", "r3", "r4", "r5"})
        waitForTask(own.addPendingRevoke(token));
    store->values.insert(TokenStorage::actingAsTenantIdKey, "12");
    // The tenant values go straight into the map; demo.keys() gives the derived name for the
    // second service.
    store->values.insert(demo.keys().actingAsTenantId, "99");

    QCOMPARE(waitForTask(demo.getToken()), std::nullopt);
    QCOMPARE(waitForTask(demo.getTokenExpiresAt()), std::nullopt);
    QCOMPARE(waitForTask(demo.getPendingRevokes()), QStringList());

    waitForTask(demo.setSession("demo", std::nullopt));
    // Six adds overflow the demo queue and drop d1. Were the queue shared, they would push out the
    // five own tokens.
    for (const char* token : {"d1", "d2", "d3", "d4", "d5", "d6"})
        waitForTask(demo.addPendingRevoke(token));
    // r1 is queued only for the own service, so this removal must change nothing there.
    waitForTask(demo.removePendingRevoke("r1"));
    // Removes the demo token and tenant but not its queue, which is why d2 to d6 are still
    // expected below.
    waitForTask(demo.clearAll());
    waitForTask(demo.setLocale("de"));

    QCOMPARE(waitForTask(own.getToken()), std::optional<QString>("real"));
    QCOMPARE(waitForTask(own.getTokenExpiresAt()), std::optional<QDateTime>(expiry));
    QCOMPARE(waitForTask(own.getPendingRevokes()), (QStringList{"r1", "r2", "r3", "r4", "r5"}));
    QCOMPARE(store->values.value(TokenStorage::actingAsTenantIdKey), QStringLiteral("12"));
    QCOMPARE(waitForTask(demo.getPendingRevokes()), (QStringList{"d2", "d3", "d4", "d5", "d6"}));
    QCOMPARE(waitForTask(demo.getToken()), std::nullopt);
    QVERIFY(!store->values.contains(demo.keys().actingAsTenantId));
    // The language belongs to the person, not to a service.
    QCOMPARE(waitForTask(own.getLocale()), QStringLiteral("de"));

    waitForTask(own.clearAll());
    QCOMPARE(waitForTask(demo.getPendingRevokes()).size(), 5);
}

// Runs with a QCoreApplication, since nothing here needs a window. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TokenStorageTest)
#include "tst_token_storage.moc"
