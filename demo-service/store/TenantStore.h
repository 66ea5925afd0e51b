#pragma once

#include "Database.h"
#include "Records.h"

#include <optional>

namespace kalvento::demo {

class TenantStore {
public:
    explicit TenantStore(Database& db) : m_db(db) {}

    std::optional<Tenant> find(qint64 id);
    qint64 insert(const Tenant& tenant); // the new id; `tenant.id` is ignored
    bool isEmpty();

private:
    Database& m_db;
};

} // namespace kalvento::demo
