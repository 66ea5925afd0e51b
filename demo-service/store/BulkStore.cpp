/*
 * Stores bulk campaigns and hands them back as BulkCampaign values. A campaign enters through
 * insert, has its status and counters rewritten by saveProgress, and is returned by active as long
 * as its status is queued or processing. find, page and active select the same column list and
 * convert rows with readCampaign, so a field added there reaches the three of them.
 */
#include "BulkStore.h"

namespace kalvento::demo {
namespace {

// The order is tied to readCampaign, which reads by position: id is 0 and error_text, the
// seventeenth name, is 16. A column put in the middle shifts the later positions, so a new one is
// easiest to add at the end of both.
#define BULK_COLUMNS                                                                                         \
    "id, tenant_id, user_id, name, body, originator, source_type, status, total_recipients, sent_count,"     \
    " failed_count, parts, created_at, scheduled_at, started_at, finished_at, error_text"

BulkCampaign readCampaign(const Sql& row)
{
    BulkCampaign c;
    c.id = row.integer(0);
    c.tenantId = row.integer(1);
    c.userId = row.integer(2);
    c.name = row.text(3);
    c.body = row.text(4);
    c.originator = row.text(5);
    c.sourceType = row.text(6);
    c.status = row.text(7);
    c.totalRecipients = row.integer(8);
    c.sentCount = row.integer(9);
    c.failedCount = row.integer(10);
    c.parts = int(row.integer(11));
    c.createdAt = row.time(12);
    c.scheduledAt = row.time(13);
    c.startedAt = row.time(14);
    c.finishedAt = row.time(15);
    c.errorText = row.text(16);
    return c;
}

} // namespace

qint64 BulkStore::insert(const BulkCampaign& c)
{
    // c.id is ignored, since the database assigns the id that is returned. A userId of 0 or less
    // is stored as NULL.
    return Sql(m_db,
               "INSERT INTO bulk_campaigns (tenant_id, user_id, name, body, originator, source_type, status,"
               " total_recipients, sent_count, failed_count, parts, created_at, scheduled_at, started_at,"
               " finished_at, error_text) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {c.tenantId, c.userId > 0 ? QVariant(c.userId) : QVariant(), c.name, c.body, c.originator,
                c.sourceType, c.status, c.totalRecipients, c.sentCount, c.failedCount, c.parts,
                timeValue(c.createdAt), timeValue(c.scheduledAt), timeValue(c.startedAt),
                timeValue(c.finishedAt), c.errorText})
        .lastInsertId();
}

void BulkStore::saveProgress(const BulkCampaign& c)
{
    // Counters are written as absolute values, not added, so c must hold the current totals; an
    // older copy would set them back. The name, body, recipient total and scheduled time keep
    // their stored values, and an id without a row changes nothing.
    Sql(m_db,
        "UPDATE bulk_campaigns SET status = ?, sent_count = ?, failed_count = ?, started_at = ?, finished_at "
        "= ?,"
        " error_text = ? WHERE id = ?",
        {c.status, c.sentCount, c.failedCount, timeValue(c.startedAt), timeValue(c.finishedAt), c.errorText,
         c.id});
}

std::optional<BulkCampaign> BulkStore::find(qint64 tenantId, qint64 id)
{
    Sql row(m_db, "SELECT " BULK_COLUMNS " FROM bulk_campaigns WHERE tenant_id = ? AND id = ?",
            {tenantId, id});
    if (!row.next())
        return std::nullopt;
    return readCampaign(row);
}

QList<BulkCampaign> BulkStore::page(qint64 tenantId, const QString& status, qint64 beforeId, int limit)
{
    // The status is bound twice, once for the test that switches the filter off and once for the
    // comparison. The first page needs a beforeId above the newest id; the next takes the last id
    // received, so after 90, 89, 88 it is 88.
    Sql rows(m_db,
             "SELECT " BULK_COLUMNS " FROM bulk_campaigns WHERE tenant_id = ? AND id < ?"
             " AND (? = '' OR status = ?) ORDER BY id DESC LIMIT ?",
             {tenantId, beforeId, status, status, limit});
    QList<BulkCampaign> campaigns;
    while (rows.next())
        campaigns.append(readCampaign(rows));
    return campaigns;
}

QList<BulkCampaign> BulkStore::active()
{
    // There is no tenant test and no ORDER BY: campaigns of different tenants come together, in an
    // order callers cannot rely on.
    Sql rows(m_db, "SELECT " BULK_COLUMNS " FROM bulk_campaigns WHERE status IN ('queued', 'processing')");
    QList<BulkCampaign> campaigns;
    while (rows.next())
        campaigns.append(readCampaign(rows));
    return campaigns;
}

} // namespace kalvento::demo
