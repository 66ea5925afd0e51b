/*
 * Assembles the JSON of a tenant's report from counts read through ReportStore. The cards use
 * periods of their own, while the breakdowns, rankings and chart follow the requested range.
 * monthlyChart and deliveryRate only calculate on data already fetched. The viewer affects how
 * recipient numbers are shown, and the language only the month labels.
 */
#include "ReportBuilder.h"

#include "Masking.h"
#include "store/DemoStore.h"

#include <QLocale>

#include <cmath>

namespace kalvento::demo {

namespace {
const QStringList& breakdownStatuses()
{
    static const QStringList statuses{"queued", "sending", "sent",     "delivered",
                                      "failed", "expired", "cancelled"};
    return statuses;
}

qint64 sumOf(const QHash<QString, qint64>& counts)
{
    qint64 sum = 0;
    for (qint64 count : counts)
        sum += count;
    return sum;
}

QJsonObject encodingEntry(qint64 count, qint64 total)
{
    // Rounds to one decimal: 1 of 3 gives 333.3, rounded to 333, then 33.3. A total of zero yields
    // 0 instead of a division by zero.
    const double percent = total > 0 ? std::round(double(count) * 1000.0 / double(total)) / 10.0 : 0.0;
    return {{"count", count}, {"percent", percent}};
}
} // namespace

QJsonArray ReportBuilder::monthlyChart(const QList<QDate>& months, const QList<QDateTime>& times, Lang lang)
{
    QList<qint64> counts(months.size(), 0);
    for (const QDateTime& time : times) {
        // Months are counted in local time, so a message sent at 23:30 UTC on 31 January belongs
        // to February where the local zone is an hour ahead.
        const QDate day = time.toLocalTime().date();
        const QDate month(day.year(), day.month(), 1);
        // The lookup compares whole dates, so months must hold the first day of each month. A time
        // outside the listed months is left out.
        const qsizetype index = months.indexOf(month);
        if (index >= 0)
            ++counts[index];
    }
    const QLocale locale{QString(languageCode(lang))};
    QJsonArray chart;
    for (qsizetype i = 0; i < months.size(); ++i) {
        const QDate& month = months[i];
        // A full year: "Dec 26" would read like a day of December.
        chart.append(QJsonObject{{"label", locale.standaloneMonthName(month.month(), QLocale::ShortFormat) +
                                               ' ' + QString::number(month.year())},
                                 {"month", month.toString(QStringLiteral("yyyy-MM"))},
                                 {"count", counts[i]}});
    }
    return chart;
}

std::optional<double> ReportBuilder::deliveryRate(const QHash<QString, qint64>& recipientStates)
{
    const qint64 delivered = recipientStates.value(QStringLiteral("delivered"));
    // Only recipients with a final result count, so those still in progress do not lower the rate.
    // With 2 delivered and 1 failed the result is 66.7.
    const qint64 ended = delivered + recipientStates.value(QStringLiteral("failed")) +
                         recipientStates.value(QStringLiteral("expired"));
    // With nothing ended there is no rate to state, and build then leaves the delivery_rate key
    // out instead of showing 0.
    if (ended == 0)
        return std::nullopt;
    return std::round(double(delivered) * 1000.0 / double(ended)) / 10.0;
}

QJsonObject ReportBuilder::build(const ReportPeriods& periods, const User& viewer, Lang lang)
{
    ReportStore reports(m_store.database());
    const TimeSpan range = periods.range();

    const QHash<QString, qint64> cardStatuses = reports.statusCounts(m_tenantId, periods.cardPeriod());
    QJsonObject cards{{"sent_this_month", reports.sentCount(m_tenantId, periods.cardPeriod())},
                      {"failed_count", cardStatuses.value(QStringLiteral("failed"))},
                      {"active_contacts", m_store.contacts().stats(m_tenantId).active},
                      {"credits_used", reports.creditsUsed(m_tenantId, periods.cardPeriod())}};
    if (const auto rate = deliveryRate(reports.recipientCounts(m_tenantId, periods.deliveryRatePeriod())))
        cards.insert("delivery_rate", *rate);

    const QHash<QString, qint64> statuses = reports.statusCounts(m_tenantId, range);
    QJsonObject breakdown;
    // Going through the fixed list gives every listed status an entry, 0 when it has no messages,
    // and leaves out any status not listed.
    for (const QString& status : breakdownStatuses())
        breakdown.insert(status, statuses.value(status));

    const QHash<QString, qint64> encodings = reports.encodingCounts(m_tenantId, range);
    // The base is the sum over all encodings returned, so the two percentages would add up to less
    // than 100 if there were a third.
    const qint64 encoded = sumOf(encodings);
    const QJsonObject encodingDist{{"gsm7", encodingEntry(encodings.value(QStringLiteral("GSM7")), encoded)},
                                   {"ucs2", encodingEntry(encodings.value(QStringLiteral("UCS2")), encoded)}};

    QJsonArray recipients;
    for (const RankedEntry& entry : reports.topRecipients(m_tenantId, range, topListLength))
        recipients.append(QJsonObject{{"msisdn", shownNumber(viewer, entry.key)}, {"count", entry.count}});
    QJsonArray originators;
    for (const RankedEntry& entry : reports.topOriginators(m_tenantId, range, topListLength))
        originators.append(QJsonObject{{"originator", entry.key}, {"count", entry.count}});

    const QList<QDate> months = periods.chartMonths();
    // Starts at the later of the range's start and local midnight of the first charted month, so
    // times before the chart are not requested. The month list must not be empty, because first()
    // needs an element.
    const TimeSpan chartSpan{std::max(range.from, months.first().startOfDay(Qt::LocalTime)), range.to};
    return {{"cards", cards},
            {"monthly_chart", monthlyChart(months, reports.messageTimes(m_tenantId, chartSpan), lang)},
            {"status_breakdown", breakdown},
            {"encoding_dist", encodingDist},
            {"top_recipients", recipients},
            {"top_originators", originators}};
}

} // namespace kalvento::demo
