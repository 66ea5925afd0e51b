#pragma once

#include "Database.h"
#include "Records.h"

#include <QStringList>

namespace kalvento::demo {

class ContactStore {
public:
    explicit ContactStore(Database& db) : m_db(db) {}

    qint64 insert(const Contact& contact); // the new id; `contact.id` is ignored
    // The numbers of a tenant's contacts, newest contact first.
    QStringList numbers(qint64 tenantId);

private:
    Database& m_db;
};

} // namespace kalvento::demo
