/*
 * Turns loosely typed JSON values into text and 64-bit whole numbers. jsonCount() builds on
 * jsonWholeNumber(), which passes strings on to parseWholeNumber(). Input that cannot be converted
 * gives nullopt, or 0 from jsonCount().
 */
#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace kalvento {

namespace {
// The doubles that convert to qint64 without overflow.
constexpr double kInt64Bound = 9223372036854775808.0;
} // namespace

QString jsonTextForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers lose their fraction part, so 2.0 becomes "2" and 2.5 stays "2.5". The
        // bound is checked before the cast, which is undefined for larger doubles.
        if (std::trunc(d) == d && std::abs(d) < kInt64Bound)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

std::optional<qint64> parseWholeNumber(QStringView text)
{
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12, while "12a" and an empty text fail.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> jsonWholeNumber(const QJsonValue& value)
{
    if (value.isDouble()) {
        // Fractions are cut toward zero, so -2.9 gives -2, but the string "2.9" gives nullopt.
        const double truncated = std::trunc(value.toDouble());
        if (!std::isfinite(truncated) || std::abs(truncated) >= kInt64Bound)
            return std::nullopt;
        return static_cast<qint64>(truncated);
    }
    if (value.isString())
        return parseWholeNumber(value.toString());
    return std::nullopt;
}

qint64 jsonCount(const QJsonValue& value)
{
    // Strings count as 0 here, even "5".
    return value.isDouble() ? jsonWholeNumber(value).value_or(0) : 0;
}

} // namespace kalvento
