#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace kalvento::reportReading {

// The figure cards of a reports answer; missing or null members count as stated.
struct Cards {
    qint64 sentThisMonth = 0;
    qint64 failed = 0;
    qint64 activeContacts = 0;
    std::optional<double> deliveryRate;
};

// `data` of the answer; an empty object when it is missing or not an object.
QJsonObject data(const QJsonObject& answer);
Cards cards(const QJsonObject& answer);
// The cards as the view shows them: sentThisMonth, failed, activeContacts, rate (texts), hasRate.
QVariantMap cardValues(const Cards& cards);
// The rate as the service sent it ("97.5", "100"), or "-" when there is none.
QString rateText(const std::optional<double>& rate);
// A share of a whole in percent with exactly one decimal ("33.3"); "0.0" when the whole is 0.
QString percentText(qint64 part, qint64 whole);

// `monthly_chart` as {label, month, count} maps for the chart.
QVariantList monthlyChart(const QJsonObject& answer);
// The seven states in display order: {key, labelKey, hue, count, share (0..1), text "n (x.x%)"}.
QVariantList statusRows(const QJsonObject& answer);
// The two encodings: {key, labelKey, hue, count, percent "x.x%"}.
QVariantList encodingTiles(const QJsonObject& answer);
// An encoding's count: a number (truncated) or an object with a numeric `count`; anything else 0.
qint64 encodingCount(const QJsonValue& value);
// A top list as {text, count}: `textKey` of each entry, "-" when it is missing.
QVariantList topList(const QJsonObject& answer, const QString& listKey, const QString& textKey);
// The sum of the counts of rows made above.
qint64 totalOf(const QVariantList& rows);

} // namespace kalvento::reportReading
