/*
 * Writes times and ledger entries in the form used for answers, and derives a message's schedule
 * state from its status.
 */
#include "Records.h"

namespace kalvento::demo {

QString isoTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QJsonObject LedgerEntry::toJson() const
{
    return {{"id", id},
            {"tenant_id", tenantId},
            {"reason", reason},
            {"delta", delta},
            {"balance_after", balanceAfter},
            {"created_at", createdAt.isValid() ? QJsonValue(isoTime(createdAt)) : QJsonValue()},
            {"note", note},
            // What the movement was for ("SMS #172", "Bulk #3"), shown on the client's ledger row.
            {"description", note}};
}

// Only meaningful for a message that was given a scheduled time: any status other than these two,
// a failed one included, counts as fired.
QString Message::scheduleState() const
{
    if (status == QLatin1String("scheduled"))
        return QStringLiteral("pending");
    if (status == QLatin1String("cancelled"))
        return QStringLiteral("cancelled");
    return QStringLiteral("fired");
}

} // namespace kalvento::demo
