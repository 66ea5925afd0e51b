/*
 * Turns a list of month records into chart columns. Setting the months parses them once into a
 * JSON array and signals a change; the columns and the empty flag are worked out from that array
 * on each read, so neither can go stale. Bar heights are relative to the largest count in the
 * list, which means one changed month can resize the others.
 */
#include "MonthlyBarLayout.h"

#include <QDate>
#include <QJSValue>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace kalvento {

namespace {

// A count that is missing, not a number or fractional reads as 0.
qint64 countOf(const QJsonValue& month)
{
    return month.toObject().value(QLatin1String("count")).toInteger();
}

QJsonArray toJsonArray(const QVariant& months)
{
    // A QML array arrives wrapped in a QJSValue; toVariant() unwraps it to a variant list, which
    // the second pass converts in the last line.
    if (months.metaType() == QMetaType::fromType<QJSValue>())
        return toJsonArray(months.value<QJSValue>().toVariant());
    if (months.metaType() == QMetaType::fromType<QJsonArray>())
        return months.value<QJsonArray>();
    if (months.metaType() == QMetaType::fromType<QJsonValue>())
        return months.value<QJsonValue>().toArray();
    return QJsonArray::fromVariantList(months.toList());
}

} // namespace

bool MonthlyBarLayout::isEmpty(const QJsonArray& months)
{
    qint64 sum = 0;
    for (const QJsonValue& month : months)
        sum += countOf(month);
    return months.isEmpty() || sum == 0;
}

QString MonthlyBarLayout::monthLabel(const QJsonObject& month, const QString& language)
{
    const QJsonValue label = month.value(QLatin1String("label"));
    // A numeric label such as 12 becomes "12"; a missing or null one becomes empty text and falls
    // through to the month.
    const QString sent = label.isString() ? label.toString() : label.toVariant().toString();
    if (!sent.isEmpty())
        return sent;
    const QDate first =
        QDate::fromString(month.value(QLatin1String("month")).toString(), QStringLiteral("yyyy-MM"));
    if (!first.isValid())
        return {};
    const QLocale locale = language.isEmpty() ? QLocale() : QLocale(language);
    return locale.standaloneMonthName(first.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QString::number(first.year());
}

QList<MonthlyBarLayout::Column> MonthlyBarLayout::layout(const QJsonArray& months, const QString& language)
{
    qint64 largest = 0;
    for (const QJsonValue& month : months)
        largest = std::max(largest, countOf(month));
    // With no positive count the division would be 0 / 0, so the scale becomes 1 and the bars get
    // the minimum height.
    const double scale = largest == 0 ? 1 : double(largest);

    QList<Column> columns;
    columns.reserve(months.size());
    for (const QJsonValue& month : months) {
        Column column;
        column.label = monthLabel(month.toObject(), language);
        column.count = countOf(month);
        // With 200 as the largest count, 50 gives 50 / 200 * 130 = 32.5, while 1 gives 0.65 and is
        // raised to 2.
        column.barHeight =
            std::clamp(double(column.count) / scale * maximumBarHeight, minimumBarHeight, maximumBarHeight);
        column.tooltip = column.label + QStringLiteral(": ") + QString::number(column.count);
        columns.append(column);
    }
    return columns;
}

void MonthlyBarLayout::setMonths(const QVariant& months)
{
    // The value is kept as given for the getter, beside its parsed form.
    _months = months;
    _monthsJson = toJsonArray(months);
    emit changed();
}

void MonthlyBarLayout::setLanguage(const QString& language)
{
    if (language == _language)
        return;
    _language = language;
    emit changed();
}

QVariantList MonthlyBarLayout::columns() const
{
    QVariantList result;
    for (const Column& column : layout(_monthsJson, _language)) {
        result.append(QVariantMap{{QStringLiteral("label"), column.label},
                                  {QStringLiteral("count"), column.count},
                                  {QStringLiteral("barHeight"), column.barHeight},
                                  {QStringLiteral("showCount"), column.count > 0},
                                  {QStringLiteral("tooltip"), column.tooltip}});
    }
    return result;
}

} // namespace kalvento
