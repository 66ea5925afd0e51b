#pragma once

#include "Database.h"
#include "Records.h"

namespace kalvento::demo {

// Sent and scheduled SMS with their recipients.
class MessageStore {
public:
    explicit MessageStore(Database& db) : m_db(db) {}

    // Stores the message and its recipients; the new id (`message.id` is ignored).
    qint64 insert(const Message& message);

private:
    Database& m_db;
};

} // namespace kalvento::demo
