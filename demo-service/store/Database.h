#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace kalvento::demo {

// A statement failed. The request that ran it is rolled back and answered with a server error.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite connection through Qt SQL: a file with a write-ahead log, readable by its owner only,
// or a private in-memory database. Statements are prepared once and reused.
class Database {
public:
    enum class Sync { Full, Normal };

    // An empty `path` opens an in-memory database. Nothing, with `error` set, on failure.
    static std::unique_ptr<Database> open(const QString& path, Sync sync, QString* error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool inMemory() const { return m_path.isEmpty(); }
    const QString& path() const { return m_path; }

    // The schema version kept in the file header.
    int userVersion();
    void setUserVersion(int version);

    // The prepared statement for `sql`, made on first use. `sql` must stay valid (a literal).
    QSqlQuery& prepared(const char* sql);

private:
    friend class Sql;
    Database(QString path, QString connectionName);

    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    struct KeyHash {
        size_t operator()(const QByteArray& key) const { return qHash(key); }
    };
    // Node-based: a running Sql holds a pointer to its statement, which must stay put while later
    // statements are added (a QHash moves its values when it grows).
    std::unordered_map<QByteArray, QSqlQuery, KeyHash> m_statements;
};

// One run of a prepared statement, its values bound by position ("?"); QVariant() binds NULL, a null
// QString an empty text. Throws DatabaseError when the statement fails; the statement is released when
// the run goes out of scope.
class Sql {
public:
    Sql(Database& db, const char* sql, std::initializer_list<QVariant> values = {});
    ~Sql();
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    bool next();
    QVariant value(int column) const { return m_query->value(column); }
    qint64 integer(int column) const { return m_query->value(column).toLongLong(); }
    QString text(int column) const { return m_query->value(column).toString(); }
    bool flag(int column) const { return m_query->value(column).toLongLong() != 0; }
    // A time stored as milliseconds since the epoch; invalid when the column is null.
    QDateTime time(int column) const;

    int rowsAffected() const { return m_query->numRowsAffected(); }
    qint64 lastInsertId() const { return m_query->lastInsertId().toLongLong(); }

private:
    QSqlQuery* m_query;
    std::optional<QSqlQuery> m_own; // used when the cached statement is still running further up
};

// Times travel into the database as milliseconds since the epoch (UTC); an invalid time as null.
QVariant timeValue(const QDateTime& time);

// BEGIN at construction; rolls back at destruction unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_open = true;
};

} // namespace kalvento::demo
