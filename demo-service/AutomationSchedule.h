#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace kalvento::demo {

// The time zone in which tenants' schedules and birthdays are read.
const QTimeZone& tenantTimeZone();
// Today's date in the tenant's time zone.
QDate tenantToday(const QDateTime& now);

// When a doctor campaign runs: its type ("daily", "weekly", "monthly", "once"), weekdays
// (1 = Monday), day of the month and time of day, in the tenant's time zone.
struct CampaignSchedule {
    QString type;
    QList<int> weekdays;
    int dayOfMonth = 1;
    QTime time;
    QDateTime onceAt; // "once": the run

    static CampaignSchedule fromCampaign(const QJsonObject& campaign);
    // The first run strictly after `after`; none when there is no further run.
    std::optional<QDateTime> nextAfter(const QDateTime& after) const;
    // The last run at or before `now` and not before `since`; none when there was none.
    std::optional<QDateTime> lastBetween(const QDateTime& since, const QDateTime& now) const;

private:
    bool runsOn(const QDate& date) const;
};

} // namespace kalvento::demo
