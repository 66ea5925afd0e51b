#pragma once

#include "Database.h"

#include <QDateTime>
#include <QHash>
#include <QList>

namespace kalvento::demo {

// A span of time for the report queries: [from, to); an invalid end is open.
struct TimeSpan {
    QDateTime from;
    QDateTime to;
};

struct RankedEntry {
    QString key;
    qint64 count = 0;
};

// Counts over a tenant's sent messages (pending scheduled sends are not sent yet) for the reports.
class ReportStore {
public:
    explicit ReportStore(Database& db) : m_db(db) {}

    // Messages by status, cancelled ones among them.
    QHash<QString, qint64> statusCounts(qint64 tenantId, const TimeSpan& span);
    // The messages that went out (neither pending nor cancelled); the figures below count the same ones.
    qint64 sentCount(qint64 tenantId, const TimeSpan& span);
    // Messages by encoding ("GSM7", "UCS2").
    QHash<QString, qint64> encodingCounts(qint64 tenantId, const TimeSpan& span);
    // Recipients by their own delivery state.
    QHash<QString, qint64> recipientCounts(qint64 tenantId, const TimeSpan& span);
    // When each message was created, for the monthly buckets.
    QList<QDateTime> messageTimes(qint64 tenantId, const TimeSpan& span);
    // The most frequent recipients and sender IDs, most frequent first (ties: the smaller text first).
    QList<RankedEntry> topRecipients(qint64 tenantId, const TimeSpan& span, int limit);
    QList<RankedEntry> topOriginators(qint64 tenantId, const TimeSpan& span, int limit);
    // Credit spent on sends less what failed parts gave back.
    qint64 creditsUsed(qint64 tenantId, const TimeSpan& span);

private:
    Database& m_db;
};

} // namespace kalvento::demo
