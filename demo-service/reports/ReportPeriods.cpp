/*
 * Turns the optional from and to days of a report request into half-open spans of local time and a
 * list of chart months. Query text passes through readDayQuery and parseReportDate first; the
 * resulting days and one `now` then make up a ReportPeriods, so its periods share one current
 * moment. An invalid QDateTime in a span marks an open end.
 */
#include "ReportPeriods.h"

#include "DemoTexts.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace kalvento::demo {

namespace {
QDateTime startOfDay(const QDate& day)
{
    return day.startOfDay(Qt::LocalTime);
}
} // namespace

std::optional<QDate> parseReportDate(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    // The shape alone lets 2024-02-30 through; the calendar check on this date turns it into
    // nothing.
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

std::optional<QDate> readDayQuery(const HttpRequest& request, Lang lang, const char* name,
                                  QJsonObject* fieldErrors)
{
    const QString text = request.query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<QDate> day = parseReportDate(text);
    if (!day)
        fieldErrors->insert(QLatin1String(name), QJsonArray{demoText(lang, "dateInvalid")});
    return day;
}

ReportPeriods::ReportPeriods(std::optional<QDate> from, std::optional<QDate> to, const QDateTime& now)
    : m_from(from), m_to(to), m_now(now)
{}

TimeSpan ReportPeriods::range() const
{
    // The end is the start of the day after `to`, so that day counts whole even when a clock
    // change makes it 23 or 25 hours long: a `to` of 2024-03-31 ends before 2024-04-01 00:00.
    return {m_from ? startOfDay(*m_from) : QDateTime(), m_to ? startOfDay(m_to->addDays(1)) : QDateTime()};
}

TimeSpan ReportPeriods::cardPeriod() const
{
    if (hasRange())
        return range();
    const QDate today = m_now.toLocalTime().date();
    return {startOfDay(QDate(today.year(), today.month(), 1)), QDateTime()};
}

TimeSpan ReportPeriods::deliveryRatePeriod() const
{
    if (hasRange())
        return range();
    return {m_now.addDays(-30), QDateTime()};
}

QList<QDate> ReportPeriods::chartMonths() const
{
    const QDate last = m_to.value_or(m_now.toLocalTime().date());
    // Stepping back from the first of the month avoids clamped days; a range ending 2024-03-31
    // gives 2023-04-01 to 2024-03-01.
    const QDate lastMonth(last.year(), last.month(), 1);
    QList<QDate> months;
    for (int back = 11; back >= 0; --back)
        months.append(lastMonth.addMonths(-back));
    return months;
}

} // namespace kalvento::demo
