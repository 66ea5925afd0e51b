/*
 * Opens the database, brings its schema up to date and only then builds the stores, which all
 * share that one connection.
 */
#include "DemoStore.h"

#include "Migrations.h"

namespace kalvento::demo {

// `m_db` is declared before the stores, so it is set before they take references to it and
// destroyed after them.
DemoStore::DemoStore(std::unique_ptr<Database> db)
    : m_db(std::move(db)), m_tenants(*m_db), m_users(*m_db), m_tokens(*m_db), m_ledger(*m_db),
      m_messages(*m_db), m_contacts(*m_db), m_channels(*m_db), m_bulk(*m_db), m_templates(*m_db),
      m_audit(*m_db)
{}

std::unique_ptr<DemoStore> DemoStore::open(const QString& path, Database::Sync sync, QString* error)
{
    auto db = Database::open(path, sync, error);
    if (!db || !migrate(*db, schemaMigrations(), error))
        return nullptr;
    return std::unique_ptr<DemoStore>(new DemoStore(std::move(db)));
}

} // namespace kalvento::demo
