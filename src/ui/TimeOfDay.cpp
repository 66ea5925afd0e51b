/*
 * Reads clock times leniently and writes them with two digits each, so "9:5" becomes "09:05",
 * while normalizedTime() returns unreadable text unchanged.
 */
#include "TimeOfDay.h"

#include <QStringList>

namespace kalvento {

std::optional<TimeOfDay> TimeOfDay::parse(const QString& text)
{
    const QStringList pieces = text.trimmed().split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = pieces[0].toInt(&hourOk);
    const int minute = pieces[1].toInt(&minuteOk);
    // An empty piece fails toInt, so "12:" is rejected along with "24:00"; pieces after the second
    // are not looked at.
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return TimeOfDay{hour, minute};
}

QString TimeOfDay::text() const
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QString normalizedTime(const QString& text)
{
    const std::optional<TimeOfDay> time = TimeOfDay::parse(text);
    return time ? time->text() : text;
}

} // namespace kalvento
