/*
 * Turns a reports answer into figures and rows for a view, without keeping any state. The
 * functions that take an answer start from data(), so one without a `data` object yields zero
 * counts, "-" or empty lists instead of an error. cards() reads the figures and cardValues() turns
 * them into texts, while totalOf() adds up the `count` of finished rows.
 */
#include "ReportReading.h"

#include "JsonValues.h"

#include <QJsonArray>
#include <QVariantMap>
#include <algorithm>

#include <cmath>

namespace kalvento::reportReading {

namespace {
qint64 wholeOrZero(const QJsonValue& value)
{
    return jsonWholeNumber(value).value_or(0);
}

struct StatusRow {
    // Both the member name in `status_breakdown` and the key of the finished row, so it must match
    // the service's spelling.
    const char* key;
    const char* labelKey;
    const char* hue;
};
// The message states' own labels, in the colours of the breakdown.
constexpr StatusRow statusOrder[] = {
    {"queued", "statusQueued", "blueGrey"},     {"sending", "messagesStatusSending", "lightBlue"},
    {"sent", "messagesStatusSent", "blue"},     {"delivered", "statusDelivered", "green"},
    {"failed", "messagesStatusFailed", "red"},  {"expired", "messagesStatusExpired", "deepOrange"},
    {"cancelled", "statusCancelled", "orange"},
};
} // namespace

QJsonObject data(const QJsonObject& answer)
{
    return answer.value("data").toObject();
}

Cards cards(const QJsonObject& answer)
{
    const QJsonObject cards = data(answer).value("cards").toObject();
    Cards read;
    read.sentThisMonth = wholeOrZero(cards.value("sent_this_month"));
    read.failed = wholeOrZero(cards.value("failed_count"));
    read.activeContacts = wholeOrZero(cards.value("active_contacts"));
    const QJsonValue rate = cards.value("delivery_rate");
    // Left unset unless it is a number, which keeps a real rate of 0 (shown as "0") apart from no
    // rate (shown as "-").
    if (rate.isDouble())
        read.deliveryRate = rate.toDouble();
    return read;
}

QVariantMap cardValues(const Cards& cards)
{
    return {{"sentThisMonth", QString::number(cards.sentThisMonth)},
            {"failed", QString::number(cards.failed)},
            {"activeContacts", QString::number(cards.activeContacts)},
            {"rate", rateText(cards.deliveryRate)},
            {"hasRate", cards.deliveryRate.has_value()}};
}

// With 15 significant digits the binary remainder of a double stays hidden: 0.1 + 0.2 reads "0.3".
QString rateText(const std::optional<double>& rate)
{
    // Shortest form that gives the number back: 97.5 stays 97.5, 100 stays 100.
    return rate ? QString::number(*rate, 'g', 15) : QStringLiteral("-");
}

QString percentText(qint64 part, qint64 whole)
{
    // The division runs in double, so 1 of 3 gives "33.3" and 2 of 3 "66.7". Each share is rounded
    // by itself, so three equal thirds add up to 99.9.
    return QString::number(whole > 0 ? double(part) * 100.0 / double(whole) : 0.0, 'f', 1);
}

QVariantList monthlyChart(const QJsonObject& answer)
{
    QVariantList months;
    for (const QJsonValue& month : data(answer).value("monthly_chart").toArray()) {
        // An entry that is not an object still takes its place, with empty texts and a count of 0.
        const QJsonObject entry = month.toObject();
        months.append(QVariantMap{{"label", entry.value("label").toString()},
                                  {"month", entry.value("month").toString()},
                                  {"count", wholeOrZero(entry.value("count"))}});
    }
    return months;
}

QVariantList statusRows(const QJsonObject& answer)
{
    const QJsonObject breakdown = data(answer).value("status_breakdown").toObject();
    // Only the listed states are added up, so a state unknown to statusOrder changes neither the
    // total nor the shares. Negative counts are taken as 0.
    qint64 total = 0;
    for (const StatusRow& row : statusOrder)
        total += std::max<qint64>(0, wholeOrZero(breakdown.value(row.key)));
    QVariantList rows;
    for (const StatusRow& row : statusOrder) {
        // Must be limited in the same way as in the total, or a share could leave the range 0 to
        // 1.
        const qint64 count = std::max<qint64>(0, wholeOrZero(breakdown.value(row.key)));
        // With queued 1, delivered 3 and the rest missing, the total is 4; delivered gets the
        // share 0.75 and the text "3 (75.0%)". States without messages keep their row, with "0
        // (0.0%)".
        rows.append(QVariantMap{
            {"key", row.key},
            {"labelKey", row.labelKey},
            {"hue", row.hue},
            {"count", count},
            {"share", total > 0 ? double(count) / double(total) : 0.0},
            {"text", QStringLiteral("%1 (%2%)").arg(count).arg(percentText(count, total))},
        });
    }
    return rows;
}

qint64 encodingCount(const QJsonValue& value)
{
    // Both 5 and {"count": 5} give 5; an object is opened one level only.
    const QJsonValue number = value.isObject() ? value.toObject().value("count") : value;
    // A count sent as text, such as "5", ends here as 0.
    if (!number.isDouble())
        return 0;
    return jsonWholeNumber(number).value_or(0);
}

QVariantList encodingTiles(const QJsonObject& answer)
{
    const QJsonObject dist = data(answer).value("encoding_dist").toObject();
    const qint64 gsm7 = std::max<qint64>(0, encodingCount(dist.value("gsm7")));
    const qint64 ucs2 = std::max<qint64>(0, encodingCount(dist.value("ucs2")));
    // The percentages relate to these two encodings alone: 3 and 1 give "75.0%" and "25.0%", and
    // two zeros give "0.0%" twice.
    const qint64 total = gsm7 + ucs2;
    return {QVariantMap{{"key", "gsm7"},
                        {"labelKey", "reportsEncodingGsm7"},
                        {"hue", "green"},
                        {"count", gsm7},
                        {"percent", percentText(gsm7, total) + '%'}},
            QVariantMap{{"key", "ucs2"},
                        {"labelKey", "reportsEncodingUcs2"},
                        {"hue", "orange"},
                        {"count", ucs2},
                        {"percent", percentText(ucs2, total) + '%'}}};
}

QVariantList topList(const QJsonObject& answer, const QString& listKey, const QString& textKey)
{
    QVariantList rows;
    for (const QJsonValue& value : data(answer).value(listKey).toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue text = entry.value(textKey);
        // Only a value that is missing or not text becomes "-"; an empty text stays empty.
        rows.append(QVariantMap{{"text", text.isString() ? text.toString() : QStringLiteral("-")},
                                {"count", wholeOrZero(entry.value("count"))}});
    }
    return rows;
}

qint64 totalOf(const QVariantList& rows)
{
    qint64 total = 0;
    // A row without `count` adds 0, and an empty list totals 0.
    for (const QVariant& row : rows)
        total += row.toMap().value("count").toLongLong();
    return total;
}

} // namespace kalvento::reportReading
