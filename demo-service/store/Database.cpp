#include "Database.h"

#include <QFile>
#include <QSqlError>

#include <cstring>

namespace kalvento::demo {
namespace {

[[noreturn]] void fail(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    // SQLite's own words say what went wrong; Qt's add only which call failed.
    throw DatabaseError((error.databaseText().isEmpty() ? error.text() : error.databaseText()).toStdString());
}

// The file holds password and token hashes: it is made readable by its owner only before SQLite
// first writes to it; SQLite gives its log files the same mode.
bool prepareFile(const QString& path, QString* error)
{
    QFile file(path);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (file.exists())
        return file.setPermissions(ownerOnly) || (*error = file.errorString(), false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

Database::Database(QString path, QString connectionName)
    : m_path(std::move(path)), m_connectionName(std::move(connectionName))
{}

Database::~Database()
{
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::open(const QString& path, Sync sync, QString* error)
{
    static int opened = 0;
    if (!path.isEmpty() && !prepareFile(path, error))
        return nullptr;
    std::unique_ptr<Database> db(new Database(path, QStringLiteral("kalvento-demo-%1").arg(++opened)));
    db->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->m_connectionName);
    if (!db->m_db.isValid()) {
        *error = QStringLiteral("the Qt SQLite driver is missing (Debian package libqt6sql6-sqlite)");
        return nullptr;
    }
    db->m_db.setDatabaseName(path.isEmpty() ? QStringLiteral(":memory:") : path);
    if (!db->m_db.open()) {
        *error = db->m_db.lastError().text();
        return nullptr;
    }
    try {
        // The first read fails on a file that is not a database, before anything is written to it.
        try {
            Sql(*db, "SELECT count(*) FROM sqlite_schema");
        } catch (const DatabaseError& e) {
            throw DatabaseError(std::string(e.what()) +
                                " (the state file is an SQLite database; one of an earlier version is JSON:"
                                " delete it to start from a fresh seed)");
        }
        if (!db->inMemory()) {
            Sql journal(*db, "PRAGMA journal_mode = WAL");
            if (!journal.next() || journal.text(0).toLower() != QLatin1String("wal"))
                throw DatabaseError("the write-ahead log is not available for this file");
        }
        // With the log, NORMAL loses nothing a crashed process committed; FULL also survives power loss.
        Sql(*db, sync == Sync::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Sql(*db, "PRAGMA foreign_keys = ON");
    } catch (const DatabaseError& e) {
        *error = QString::fromStdString(e.what());
        return nullptr;
    }
    return db;
}

int Database::userVersion()
{
    Sql version(*this, "PRAGMA user_version");
    return version.next() ? int(version.integer(0)) : 0;
}

void Database::setUserVersion(int version)
{
    // A pragma takes no bound values; the number is ours, never outside input.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        fail(query);
}

QSqlQuery& Database::prepared(const char* sql)
{
    const QByteArray key = QByteArray::fromRawData(sql, qsizetype(std::strlen(sql)));
    auto it = m_statements.find(key);
    if (it != m_statements.end())
        return it->second;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromUtf8(sql)))
        fail(query);
    return m_statements.emplace(key, std::move(query)).first->second;
}

Sql::Sql(Database& db, const char* sql, std::initializer_list<QVariant> values)
{
    m_query = &db.prepared(sql);
    if (m_query->isActive()) {
        // The same statement is still being read by a caller further up: run a copy of it.
        m_own.emplace(db.m_db);
        m_own->setForwardOnly(true);
        if (!m_own->prepare(QString::fromUtf8(sql)))
            fail(*m_own);
        m_query = &*m_own;
    }
    // A text is always a text: only QVariant() stands for NULL, not a null QString.
    static const QVariant emptyText(QStringLiteral(""));
    int position = 0;
    for (const QVariant& value : values) {
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        m_query->bindValue(position++, nullText ? emptyText : value);
    }
    if (!m_query->exec())
        fail(*m_query);
}

Sql::~Sql()
{
    m_query->finish();
}

bool Sql::next()
{
    return m_query->next();
}

QDateTime Sql::time(int column) const
{
    const QVariant value = m_query->value(column);
    return value.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

QVariant timeValue(const QDateTime& time)
{
    return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant();
}

Transaction::Transaction(Database& db) : m_db(db)
{
    Sql(m_db, "BEGIN");
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        Sql(m_db, "ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite already rolled back after the failure that brought us here.
    }
}

void Transaction::commit()
{
    Sql(m_db, "COMMIT");
    m_open = false;
}

} // namespace kalvento::demo
