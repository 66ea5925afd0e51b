#pragma once

#include "HttpTypes.h"
#include "store/ReportStore.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

namespace kalvento::demo {

// A day as the reports take it: exactly YYYY-MM-DD; nothing for anything else.
std::optional<QDate> parseReportDate(const QString& text);
// The query parameter `name` as a day: nothing when it is absent or blank; nothing and a field error
// in `fieldErrors` when it is not a day.
std::optional<QDate> readDayQuery(const HttpRequest& request, Lang lang, const char* name,
                                  QJsonObject* fieldErrors);

// The spans of time one report covers. Days are whole local days, both ends included; a missing end is
// open. Without any date the figure cards follow their own periods (this calendar month; the delivery
// rate the last 30 days); with a date they cover the chosen days like everything else.
class ReportPeriods {
public:
    ReportPeriods(std::optional<QDate> from, std::optional<QDate> to, const QDateTime& now);

    bool hasRange() const { return m_from || m_to; }
    // The chosen days (everything when none was chosen).
    TimeSpan range() const;
    // Sent and failed messages of the cards.
    TimeSpan cardPeriod() const;
    // The delivery rate's period.
    TimeSpan deliveryRatePeriod() const;
    // The first days of the twelve months of the chart, oldest first, ending with the month of the
    // range's last day (this month without one).
    QList<QDate> chartMonths() const;

private:
    std::optional<QDate> m_from;
    std::optional<QDate> m_to;
    QDateTime m_now;
};

} // namespace kalvento::demo
