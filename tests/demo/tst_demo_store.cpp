#include "store/CommitGroup.h"
#include "store/CreditLedger.h"
#include "store/DemoStore.h"
#include "store/Migrations.h"
#include "store/TemplateStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using namespace kalvento::demo;

namespace {

std::unique_ptr<Database> memoryDatabase()
{
    QString error;
    auto db = Database::open({}, Database::Sync::Full, &error);
    if (!db)
        qWarning("no database: %s", qPrintable(error));
    return db;
}

qint64 count(Database& db, const char* sql)
{
    Sql row(db, sql);
    return row.next() ? row.integer(0) : -1;
}

bool tableExists(Database& db, const QString& name)
{
    Sql row(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?", {name});
    return row.next() && row.integer(0) == 1;
}

const Migration first{"first", {"CREATE TABLE first (id INTEGER PRIMARY KEY)"}};
const Migration second{
    "second", {"CREATE TABLE second (id INTEGER PRIMARY KEY)", "INSERT INTO second (id) VALUES (1)"}};

} // namespace

class TestDemoStore : public QObject {
    Q_OBJECT

private slots:
    void migrationsRunOnceInOrder();
    void newerOrFailingSchemaIsRefused();
    void stateFileIsPrivateAndMustBeADatabase();
    void ledgerRowsCarryTheBalanceAndPageByKey();
    void groupAnswersOnlyWhatIsCommitted();
    void groupCommitsWhenFullOrOld_data();
    void groupCommitsWhenFullOrOld();
    void failedCommitAnswersTheWholeGroupWithAFailure();
    void runningStatementSurvivesManyNewOnes();
    void olderRowsAreBroughtUpToDate();
};

void TestDemoStore::migrationsRunOnceInOrder()
{
    auto db = memoryDatabase();
    QVERIFY(db);
    QString error;
    QVERIFY(migrate(*db, {first}, &error));
    QCOMPARE(db->userVersion(), 1);
    QVERIFY(tableExists(*db, "first") && !tableExists(*db, "second"));

    // A later version adds its step at the end; only that one runs, and only once.
    for (int run = 0; run < 2; ++run) {
        QVERIFY2(migrate(*db, {first, second}, &error), qPrintable(error));
        QCOMPARE(db->userVersion(), 2);
        QCOMPARE(count(*db, "SELECT count(*) FROM second"), 1);
    }

    // The service's own schema applies to a new database.
    auto fresh = memoryDatabase();
    QVERIFY(migrate(*fresh, schemaMigrations(), &error));
    QCOMPARE(fresh->userVersion(), int(schemaMigrations().size()));
    for (const char* table :
         {"tenants", "users", "tokens", "ledger", "messages", "message_recipients", "contacts"})
        QVERIFY2(tableExists(*fresh, table), table);
}

void TestDemoStore::newerOrFailingSchemaIsRefused()
{
    auto db = memoryDatabase();
    QVERIFY(db);
    QString error;
    db->setUserVersion(3);
    QVERIFY(!migrate(*db, {first, second}, &error));
    QVERIFY2(error.contains("3"), qPrintable(error));
    QVERIFY(!tableExists(*db, "first"));

    // A step that fails half-way leaves nothing of itself behind.
    auto other = memoryDatabase();
    const Migration broken{"broken", {"CREATE TABLE half (id INTEGER)", "CREATE TABLE first (id INTEGER)"}};
    QVERIFY(!migrate(*other, {first, broken}, &error));
    QVERIFY2(error.contains("broken"), qPrintable(error));
    QCOMPARE(other->userVersion(), 1);
    QVERIFY(tableExists(*other, "first") && !tableExists(*other, "half"));
}

void TestDemoStore::stateFileIsPrivateAndMustBeADatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto othersAll = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QString error;
    {
        const QString path = dir.filePath("new.db");
        auto store = DemoStore::open(path, Database::Sync::Normal, &error);
        QVERIFY2(store, qPrintable(error));
        QCOMPARE(QFile::permissions(path) & (ownerOnly | othersAll), ownerOnly);
        QVERIFY(store->tenants().isEmpty());
        Sql journal(store->database(), "PRAGMA journal_mode");
        QVERIFY(journal.next());
        QCOMPARE(journal.text(0), QStringLiteral("wal"));
    }
    {
        // An existing file that others could read is closed to them.
        const QString path = dir.filePath("open.db");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(DemoStore::open(path, Database::Sync::Full, &error));
        QCOMPARE(QFile::permissions(path) & (ownerOnly | othersAll), ownerOnly);
    }
    {
        // A JSON state file of an earlier version is refused and left as it was.
        const QString path = dir.filePath("state.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray json = R"({"format": 1, "tenants": []})";
        file.write(json);
        file.close();
        QVERIFY(!DemoStore::open(path, Database::Sync::Full, &error));
        QVERIFY2(error.contains("not a database"), qPrintable(error));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), json);
    }
}

void TestDemoStore::ledgerRowsCarryTheBalanceAndPageByKey()
{
    QString error;
    auto store = DemoStore::open({}, Database::Sync::Full, &error);
    QVERIFY(store);
    Tenant t;
    t.name = "Test";
    t.slug = "test";
    t.status = "active";
    const qint64 tenant = store->tenants().insert(t);
    const qint64 other = store->tenants().insert({0, "Other", "other", "active", false, 0, 0, 0, 0});
    const QDateTime at = QDateTime::currentDateTimeUtc();

    CreditLedger& ledger = store->ledger();
    ledger.credit(tenant, 100, "topup", "", at);
    ledger.credit(other, 5, "topup", "", at);
    QCOMPARE(ledger.reserve(tenant, 30, "", at).available(), 70);
    QCOMPARE(ledger.deduct(tenant, 20, "send", "", at).balance, 80);
    const Credit released = ledger.release(tenant, 50, "", at); // more than is held: nothing goes negative
    QCOMPARE(released.reserved, 0);
    QCOMPARE(store->tenants().find(tenant)->lifetimeTopup, 100);

    // Newest first; each row's balance is the balance after it, reservations included.
    const QList<LedgerEntry> all = ledger.page(tenant, {}, std::numeric_limits<qint64>::max(), 10);
    QCOMPARE(all.size(), 4);
    QStringList seen;
    for (const LedgerEntry& e : all)
        seen.append(QStringLiteral("%1 %2 %3").arg(e.reason).arg(e.delta).arg(e.balanceAfter));
    QCOMPARE(seen, QStringList({"release 50 80", "send -20 80", "reserve -30 100", "topup 100 100"}));

    // A page continues below the last id of the one before; the filter applies on the way.
    const QList<LedgerEntry> firstPage = ledger.page(tenant, {}, std::numeric_limits<qint64>::max(), 2);
    const QList<LedgerEntry> nextPage = ledger.page(tenant, {}, firstPage.last().id, 2);
    QCOMPARE(nextPage.first().reason, QStringLiteral("reserve"));
    QCOMPARE(ledger.page(tenant, "topup", std::numeric_limits<qint64>::max(), 10).size(), 1);
    QCOMPARE(ledger.page(tenant, "topup", all.last().id, 10).size(), 0);
}

void TestDemoStore::groupAnswersOnlyWhatIsCommitted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("group.db");
    QString error;
    auto writer = Database::open(path, Database::Sync::Full, &error);
    QVERIFY2(writer, qPrintable(error));
    QVERIFY(migrate(*writer, {first}, &error));
    auto reader = Database::open(path, Database::Sync::Full, &error); // another process, as it were
    QVERIFY(reader);

    CommitGroup group(*writer);
    QStringList events;
    auto deliverWhenVisible = [&](const QString& name) {
        group.afterCommit(
            [&, name] {
                events.append(name + " " + QString::number(count(*reader, "SELECT count(*) FROM first")));
            },
            [&, name] { events.append(name + " failed"); });
    };
    group.atomically([&] { return Sql(*writer, "INSERT INTO first (id) VALUES (1)").rowsAffected(); });
    deliverWhenVisible("one");
    // The second request fails half-way: its first row goes, the first request's row stays.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, group.atomically([&] {
        Sql(*writer, "INSERT INTO first (id) VALUES (2)");
        return Sql(*writer, "INSERT INTO first (id) VALUES (1)").rowsAffected();
    }));
    deliverWhenVisible("two");
    QCOMPARE(count(*reader, "SELECT count(*) FROM first"), 0); // nothing committed, nothing answered
    QVERIFY(events.isEmpty());

    // The commit comes by itself once the event loop is free; only then do the answers leave.
    QTRY_COMPARE(events, QStringList({"one 1", "two 1"}));
}

void TestDemoStore::groupCommitsWhenFullOrOld_data()
{
    QTest::addColumn<int>("maxUnits");
    QTest::addColumn<int>("maxAgeMs");
    QTest::addColumn<int>("pauseMs"); // inside each request, without a turn of the event loop
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("commits");
    // Each entry: the rows the reader saw when a request's answer left (two per request), "-" while
    // the answer waits.
    QTest::newRow("three per group") << 3 << 60'000 << 0 << QStringList{"6", "6", "6", "-", "-"} << 2;
    QTest::newRow("older than 30 ms") << 1000 << 30 << 40 << QStringList{"2", "4", "6", "8", "-"} << 5;
    QTest::newRow("neither: one pass") << 1000 << 60'000 << 0 << QStringList{"-", "-", "-", "-", "-"} << 1;
}

// A long pass of the event loop commits in bounded groups; a request is never split between two.
void TestDemoStore::groupCommitsWhenFullOrOld()
{
    QFETCH(int, maxUnits);
    QFETCH(int, maxAgeMs);
    QFETCH(int, pauseMs);
    QFETCH(QStringList, expected);
    QFETCH(int, commits);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("bounded.db");
    QString error;
    auto writer = Database::open(path, Database::Sync::Full, &error);
    QVERIFY2(writer, qPrintable(error));
    QVERIFY(migrate(*writer, {first}, &error));
    auto reader = Database::open(path, Database::Sync::Full, &error);
    QVERIFY(reader);

    CommitGroup group(*writer, {maxUnits, maxAgeMs});
    QStringList seen(expected.size(), QStringLiteral("-"));
    for (int i = 0; i < expected.size(); ++i) {
        group.atomically([&] {
            Sql(*writer, "INSERT INTO first (id) VALUES (?)", {2 * i + 1});
            QTest::qSleep(pauseMs);
            // A request's own savepoints never close the group half-way through it.
            group.atomically([&] {
                return Sql(*writer, "INSERT INTO first (id) VALUES (?)", {2 * i + 2}).rowsAffected();
            });
            return true;
        });
        group.afterCommit([&, i] { seen[i] = QString::number(count(*reader, "SELECT count(*) FROM first")); },
                          [&, i] { seen[i] = QStringLiteral("failed"); });
    }
    QCOMPARE(seen, expected);

    // The rest goes once the loop is free.
    QTRY_VERIFY(!seen.contains(QStringLiteral("-")));
    QCOMPARE(seen.last(), QString::number(2 * expected.size()));
    QCOMPARE(group.stats().units, expected.size());
    QCOMPARE(group.stats().commits, commits);
}

// When COMMIT itself fails, no request of the group is answered as if it had succeeded, and nothing
// of the group is on disk; the next group starts clean.
void TestDemoStore::failedCommitAnswersTheWholeGroupWithAFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("failing.db");
    QString error;
    auto writer = Database::open(path, Database::Sync::Full, &error);
    QVERIFY2(writer, qPrintable(error));
    const Migration parentAndChild{"parent and child",
                                   {"CREATE TABLE parent (id INTEGER PRIMARY KEY)",
                                    "CREATE TABLE child (id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL"
                                    " REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"}};
    QVERIFY2(migrate(*writer, {parentAndChild}, &error), qPrintable(error));
    auto reader = Database::open(path, Database::Sync::Full, &error);
    QVERIFY(reader);

    CommitGroup group(*writer);
    QStringList answers;
    auto answerAfterCommit = [&](const QString& name) {
        group.afterCommit([&, name] { answers.append(name + " ok"); },
                          [&, name] { answers.append(name + " error"); });
    };
    group.atomically([&] { return Sql(*writer, "INSERT INTO parent (id) VALUES (1)").rowsAffected(); });
    answerAfterCommit("one");
    // Checked only at COMMIT: this request itself goes through, and its group cannot commit.
    group.atomically(
        [&] { return Sql(*writer, "INSERT INTO child (id, parent_id) VALUES (1, 99)").rowsAffected(); });
    answerAfterCommit("two");
    group.commit();
    QCOMPARE(answers, QStringList({"one error", "two error"}));
    QCOMPARE(count(*reader, "SELECT count(*) FROM parent"), 0);
    QCOMPARE(group.stats().failed, 1);
    QCOMPARE(group.stats().commits, 0);

    answers.clear();
    group.atomically([&] { return Sql(*writer, "INSERT INTO parent (id) VALUES (2)").rowsAffected(); });
    answerAfterCommit("three");
    QTRY_COMPARE(answers, QStringList({"three ok"}));
    QCOMPARE(count(*reader, "SELECT count(*) FROM parent"), 1);
}

// A statement still being read while the code under it prepares many new ones (the cache grows).
void TestDemoStore::runningStatementSurvivesManyNewOnes()
{
    auto db = memoryDatabase();
    QVERIFY(db);
    QString error;
    QVERIFY(migrate(*db, {second}, &error));
    // Statements are keyed by their text, which must outlive the database: literals in the service.
    std::vector<std::string> texts;
    for (int i = 0; i < 200; ++i)
        texts.push_back("SELECT " + std::to_string(i) + " FROM second");
    {
        Sql outer(*db, "SELECT id FROM second");
        for (const std::string& text : texts) {
            Sql inner(*db, text.c_str());
            QVERIFY(inner.next());
        }
        QVERIFY(outer.next());
        QCOMPARE(outer.integer(0), 1);
    }
    db.reset();
}

QTEST_GUILESS_MAIN(TestDemoStore)
void TestDemoStore::olderRowsAreBroughtUpToDate()
{
    // A database from before the folded columns, with rows written then.
    const QList<Migration>& all = schemaMigrations();
    const auto folding = std::find_if(
        all.cbegin(), all.cend(), [](const Migration& m) { return QByteArray(m.name).contains("folded"); });
    QVERIFY(folding != all.cend());
    auto db = memoryDatabase();
    QString error;
    QVERIFY2(migrate(*db, all.mid(0, folding - all.cbegin()), &error), qPrintable(error));
    Sql(*db, "INSERT INTO tenants (id, name, slug, status) VALUES (1, 'T', 't', 'active')");
    Sql(*db, "INSERT INTO contacts (tenant_id, name, msisdn, msisdn_raw, created_at)"
             " VALUES (1, 'Ayşe Öztürk', '05321234598', '05321234598', 0)");
    Sql(*db, "INSERT INTO templates (tenant_id, name, body, created_at, updated_at)"
             " VALUES (1, 'İndirim', 'IŞIK günleri', 0, 0)");

    QVERIFY2(migrate(*db, all, &error), qPrintable(error));
    ContactStore contacts(*db);
    const QList<Contact> found = contacts.page(1, {"ÖZTÜRK", {}, {}, std::numeric_limits<qint64>::max(), 10});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().msisdn, QStringLiteral("905321234598"));
    QCOMPARE(found.first().msisdnRaw, QStringLiteral("05321234598"));
    QVERIFY(contacts.numberTaken(1, "905321234598", 0));
    TemplateStore templates(*db);
    const qint64 end = std::numeric_limits<qint64>::max();
    QCOMPARE(templates.page(1, "indirim", std::nullopt, end, 10).size(), 1);
    QCOMPARE(templates.page(1, "ışık", std::nullopt, end, 10).size(), 1);
    QCOMPARE(templates.page(1, "öztürk", std::nullopt, end, 10).size(), 0);
}

#include "tst_demo_store.moc"
