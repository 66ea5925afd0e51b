#pragma once

#include <QJsonValue>

#include <cmath>
#include <optional>

namespace kalvento::demo {

// The largest whole number a JSON number holds exactly; ids and counts stay below it.
inline constexpr qint64 largestExactJsonInteger = (qint64(1) << 53) - 1;

// A received JSON number as a whole number from `lowest` to `highest`; none when it is not a number,
// has a fraction or lies outside. The range is checked on the double before the cast, because
// casting 1e300 or 3e9 to an integer type is undefined behaviour.
inline std::optional<qint64> wholeNumberIn(const QJsonValue& value, qint64 lowest, qint64 highest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= double(lowest) && number <= double(highest)) || std::trunc(number) != number)
        return std::nullopt;
    return qint64(number);
}

} // namespace kalvento::demo
