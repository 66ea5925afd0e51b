#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace kalvento {

// The value turned into text whatever its JSON type: a text as it is, 5 as "5", 4.5 as "4.5",
// true as "true", null as "null", lists and objects as compact JSON.
QString jsonTextForm(const QJsonValue& value);

// A whole number from a JSON value: a whole number unchanged, another number truncated toward zero,
// a text trimmed and parsed as a decimal whole number; anything else (or a number out of range) gives none.
std::optional<qint64> jsonWholeNumber(const QJsonValue& value);

// A count read from a JSON number, truncated toward zero; anything that is not a number, or a number out
// of range, counts as 0.
qint64 jsonCount(const QJsonValue& value);

// A decimal whole number in a text (surrounding blanks allowed); none when it does not parse.
std::optional<qint64> parseWholeNumber(QStringView text);

// Null and a missing member count the same.
inline bool isAbsent(const QJsonValue& value)
{
    return value.isNull() || value.isUndefined();
}

} // namespace kalvento
