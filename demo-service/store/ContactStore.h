#pragma once

#include "Database.h"
#include "Records.h"

#include <QStringList>

#include <optional>

namespace kalvento::demo {

// What a contact list asks for; empty texts mean no filter.
struct ContactQuery {
    QString search;  // part of the name, or of the number when `searchNumbers`
    QString status;  // "active", "opted_out"
    QString gender;  // "male", "female", "unknown"
    qint64 beforeId; // rows with a smaller id
    int limit;
    bool searchNumbers = false; // only for users who may see numbers in full
};

struct ContactStats {
    qint64 total = 0;
    qint64 active = 0;
    qint64 optedOut = 0;
};

class ContactStore {
public:
    explicit ContactStore(Database& db) : m_db(db) {}

    qint64 insert(const Contact& contact); // the new id; `contact.id` is ignored
    // Writes every editable member of `contact` (found by id and tenant).
    void update(const Contact& contact);
    bool remove(qint64 tenantId, qint64 id);
    std::optional<Contact> find(qint64 tenantId, qint64 id);
    // Whether another contact of the tenant has this number.
    bool numberTaken(qint64 tenantId, const QString& msisdn, qint64 exceptId);

    // Newest first.
    QList<Contact> page(qint64 tenantId, const ContactQuery& query);
    ContactStats stats(qint64 tenantId);
    // The numbers of a tenant's contacts, newest contact first.
    QStringList numbers(qint64 tenantId);

private:
    Database& m_db;
};

} // namespace kalvento::demo
