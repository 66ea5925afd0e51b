/*
 * Turns campaign records into what a card shows: times, weekday names and schedule labels. Labels
 * leave as a catalogue key with its arguments, so the translation is left to the caller. Each
 * result depends on the input alone.
 */
#include "AutomationCards.h"

#include "ApiDates.h"
#include "JsonValues.h"

#include <QJsonArray>
#include <QStringList>

namespace kalvento::automation {

QString timeRange(const QJsonValue& start, const QJsonValue& end)
{
    return start.toString() + QStringLiteral(" - ") + end.toString();
}

QString textOr(const QJsonObject& record, const QString& member, const QString& fallback)
{
    const QJsonValue value = record.value(member);
    // An empty string is returned as it is; the fallback stands in only for a missing member or
    // another type.
    return value.isString() ? value.toString() : fallback;
}

bool hasText(const QJsonObject& record, const QString& member)
{
    return !textOr(record, member).isEmpty();
}

QVariantList weekdayNames(const QJsonValue& days)
{
    static const char* const keys[] = {"weekdayMon", "weekdayTue", "weekdayWed", "weekdayThu",
                                       "weekdayFri", "weekdaySat", "weekdaySun"};
    QVariantList names;
    for (const QJsonValue& day : days.toArray()) {
        const std::optional<qint64> number = jsonWholeNumber(day);
        // Days count from 1 for Monday, so 3 reads keys[2], "weekdayWed". Other numbers are
        // skipped, which also keeps the index inside the array.
        if (number && *number >= 1 && *number <= 7)
            names.append(QVariantMap{{"key", QString::fromLatin1(keys[*number - 1])}});
    }
    return names;
}

QVariantMap scheduleLabel(const QJsonObject& campaign)
{
    const QString type = textOr(campaign, "schedule_type");
    const QString time = textOr(campaign, "schedule_time");
    if (type == QLatin1String("daily"))
        return {{"key", "campaignsScheduleDaily"}, {"args", QVariantList{time}}};
    // The names form one argument, itself a list, so args holds two entries: the names, then the
    // time.
    if (type == QLatin1String("weekly"))
        return {{"key", "campaignsScheduleWeekly"},
                {"args", QVariantList{QVariant(weekdayNames(campaign.value("schedule_days"))), time}}};
    if (type == QLatin1String("monthly")) {
        const std::optional<qint64> day = jsonWholeNumber(campaign.value("schedule_day_of_month"));
        return {{"key", "campaignsScheduleMonthly"},
                {"args", QVariantList{day ? QString::number(*day) : QStringLiteral("?"), time}}};
    }
    if (type == QLatin1String("once"))
        return {{"key", "campaignsScheduleOnce"}, {"args", QVariantList{time}}};
    // An unlisted type is shown raw, under "text" instead of "key".
    return {{"text", type}};
}

QString shownRunTime(const QJsonValue& value)
{
    // On the tenant's clock, like the schedule's time of day beside it, and labelled with its zone.
    return formatApiTimeInItsZone(value).value_or(QString());
}

QString shortened(const QString& text)
{
    constexpr int maxLength = 80;
    // The ellipsis comes on top of the limit: 81 characters become 80 and the sign.
    return text.size() <= maxLength ? text : text.left(maxLength) + QStringLiteral("…");
}

} // namespace kalvento::automation
