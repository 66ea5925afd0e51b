/*
 * Works out when a campaign runs, from its JSON settings. fromCampaign fills a CampaignSchedule
 * without reporting errors: an unreadable time or date stays invalid and later gives no run.
 * nextAfter and lastBetween walk day by day, forwards or backwards, ask runsOn about each date and
 * place the time of day in the tenant's zone. A "once" campaign skips that walk and uses its
 * stored moment.
 */
#include "AutomationSchedule.h"

#include <QJsonArray>

namespace kalvento::demo {

namespace {
// Far enough to reach any weekly or monthly run.
constexpr int searchDays = 62;
} // namespace

const QTimeZone& tenantTimeZone()
{
    // Türkiye keeps UTC+3 all year; the fixed offset stands in where no time zone data is installed.
    static const QTimeZone zone = QTimeZone(QByteArrayLiteral("Europe/Istanbul")).isValid()
                                      ? QTimeZone(QByteArrayLiteral("Europe/Istanbul"))
                                      : QTimeZone(3 * 3600);
    return zone;
}

QDate tenantToday(const QDateTime& now)
{
    return now.toTimeZone(tenantTimeZone()).date();
}

CampaignSchedule CampaignSchedule::fromCampaign(const QJsonObject& campaign)
{
    CampaignSchedule schedule;
    schedule.type = campaign.value("schedule_type").toString();
    for (const QJsonValue& day : campaign.value("schedule_days").toArray())
        schedule.weekdays.append(day.toInt());
    schedule.dayOfMonth = campaign.value("schedule_day_of_month").toInt(1);
    schedule.time = QTime::fromString(campaign.value("schedule_time").toString(), QStringLiteral("HH:mm"));
    schedule.onceAt = QDateTime::fromString(campaign.value("once_at").toString(), Qt::ISODateWithMs);
    return schedule;
}

// An unknown type matches no date, so both searches end without a run. A monthly day that a month
// lacks is skipped, not moved: day 31 gives nothing in April.
bool CampaignSchedule::runsOn(const QDate& date) const
{
    if (type == QLatin1String("daily"))
        return true;
    if (type == QLatin1String("weekly"))
        return weekdays.contains(date.dayOfWeek());
    if (type == QLatin1String("monthly"))
        return date.day() == dayOfMonth;
    return false;
}

std::optional<QDateTime> CampaignSchedule::nextAfter(const QDateTime& after) const
{
    if (type == QLatin1String("once")) {
        if (onceAt.isValid() && onceAt > after)
            return onceAt;
        return std::nullopt;
    }
    if (!time.isValid())
        return std::nullopt;
    const QDate start = after.toTimeZone(tenantTimeZone()).date();
    // Offset 0 is today, whose run may be over. With days 1 and 4 at 10:00, asking on Thursday at
    // exactly 10:00 rejects that run and goes on to Monday, at offset 4.
    for (int offset = 0; offset <= searchDays; ++offset) {
        const QDate date = start.addDays(offset);
        if (!runsOn(date))
            continue;
        const QDateTime run(date, time, tenantTimeZone());
        if (run > after)
            return run.toUTC();
    }
    return std::nullopt;
}

std::optional<QDateTime> CampaignSchedule::lastBetween(const QDateTime& since, const QDateTime& now) const
{
    if (type == QLatin1String("once")) {
        if (onceAt.isValid() && onceAt <= now && onceAt >= since)
            return onceAt;
        return std::nullopt;
    }
    if (!time.isValid())
        return std::nullopt;
    const QDate start = now.toTimeZone(tenantTimeZone()).date();
    for (int offset = 0; offset <= searchDays; ++offset) {
        const QDate date = start.addDays(-offset);
        if (!runsOn(date))
            continue;
        const QDateTime run(date, time, tenantTimeZone());
        // Dates only get earlier from here, so the first run before `since` ends the search.
        if (run < since)
            return std::nullopt;
        if (run <= now)
            return run.toUTC();
    }
    return std::nullopt;
}

} // namespace kalvento::demo
