#pragma once

#include "Database.h"
#include "Records.h"

#include <optional>

namespace kalvento::demo {

// Sent and scheduled SMS with their recipients.
class MessageStore {
public:
    explicit MessageStore(Database& db) : m_db(db) {}

    // Stores the message and its recipients; the new id (`message.id` is ignored).
    qint64 insert(const Message& message);

    // The history: at most `limit` messages of a tenant after the message `beforeId` (the cursor), newest
    // first by creation time, with at most `sampleSize` recipients each; an empty `status` means every
    // status but "scheduled".
    QList<Message> page(qint64 tenantId, const QString& status, qint64 beforeId, int limit, int sampleSize);
    // One message of the tenant with every recipient.
    std::optional<Message> find(qint64 tenantId, qint64 id);
    // The same for the service's own work, whatever the tenant.
    std::optional<Message> findById(qint64 id);

    // Messages sent at a chosen time, in one schedule state ("pending", "fired", "cancelled"; empty
    // for all), after the message `beforeId`: pending ones soonest run time first, the others latest
    // run time first.
    QList<Message> scheduledPage(qint64 tenantId, const QString& state, qint64 beforeId, int limit,
                                 int sampleSize);
    struct ScheduleCounts {
        qint64 pending = 0;
        qint64 fired = 0;
        qint64 cancelled = 0;
    };
    ScheduleCounts scheduleCounts(qint64 tenantId);
    void updateScheduled(qint64 id, const QString& body, const QString& encoding, int parts, qint64 cost,
                         const QDateTime& runAt);
    void setStatus(qint64 id, const QString& status);

    // Ids of the scheduled messages whose time has come, at most `limit`, the earliest first.
    QList<qint64> dueScheduled(const QDateTime& now, int limit);
    // Starts a message on its way through the gateway.
    void release(qint64 id, const QDateTime& deliveryDueAt);
    // Ids of the messages whose recipients the gateway moves on by now, at most `limit`, the earliest first.
    QList<qint64> deliveryDue(const QDateTime& now, int limit);
    // Stores a message's new delivery state: its status, times and every recipient.
    void saveDelivery(const Message& message);

private:
    QList<Message> readMessages(Sql& rows, int sampleSize);
    QList<Recipient> recipients(qint64 messageId, int limit);

    Database& m_db;
};

} // namespace kalvento::demo
