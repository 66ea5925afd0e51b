#pragma once

#include "Database.h"
#include "Records.h"

#include <QList>

#include <optional>

namespace kalvento::demo {

class BulkStore {
public:
    explicit BulkStore(Database& db) : m_db(db) {}

    qint64 insert(const BulkCampaign& campaign); // the new id
    // Writes the status, counters, times and error text.
    void saveProgress(const BulkCampaign& campaign);
    std::optional<BulkCampaign> find(qint64 tenantId, qint64 id);
    // Newest first; an empty `status` means every status.
    QList<BulkCampaign> page(qint64 tenantId, const QString& status, qint64 beforeId, int limit);
    // Campaigns still queued or being sent, of every tenant.
    QList<BulkCampaign> active();

private:
    Database& m_db;
};

} // namespace kalvento::demo
