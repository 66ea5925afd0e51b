/*
 * Reads ISO 8601 timestamps into QDateTime and writes times as display text or as a UTC instant.
 * One scanner passes through the date, time and zone steps in that order, each consuming its part,
 * and parseIso8601() accepts the text only when nothing is left over. A timestamp without a zone
 * counts as local time. The display functions build on that parser and show a text it rejects as
 * it stands, trimmed, rather than dropping it.
 */
#include "ApiDates.h"

#include <cstdlib>

#include <QTimeZone>

namespace kalvento {

namespace {

// A cursor over text it does not own, so the text must outlive it. A failed accept or number
// leaves the position unchanged, which lets callers try one form and then another.
class IsoScanner {
public:
    explicit IsoScanner(QStringView text) : _text(text) {}

    bool atEnd() const { return _pos >= _text.size(); }
    // The null character returned at the end matches no separator, so accept() fails there without
    // a bounds check of its own.
    QChar peek() const { return atEnd() ? QChar() : _text[_pos]; }
    bool accept(QChar c)
    {
        if (peek() != c)
            return false;
        ++_pos;
        return true;
    }
    bool acceptAnyOf(QStringView chars)
    {
        if (atEnd() || !chars.contains(peek()))
            return false;
        ++_pos;
        return true;
    }
    qsizetype digitRun() const
    {
        qsizetype end = _pos;
        // isDigit() also takes digits of other scripts, which number() would misread when it
        // subtracts '0'.
        while (end < _text.size() && _text[end].isDigit() && _text[end].unicode() < 128)
            ++end;
        return end - _pos;
    }
    void skip(qsizetype count) { _pos = std::min(_pos + count, _text.size()); }
    // Reads exactly `count` ASCII digits (at most nine, so that the value fits).
    std::optional<int> number(qsizetype count)
    {
        // A longer run is fine: the rest stays for the next call, which is how the basic form
        // without separators is split.
        if (digitRun() < count)
            return std::nullopt;
        int value = 0;
        for (qsizetype i = 0; i < count; ++i)
            value = value * 10 + (_text[_pos++].unicode() - '0');
        return value;
    }

private:
    QStringView _text;
    qsizetype _pos = 0;
};

std::optional<QDate> scanDate(IsoScanner& in)
{
    int sign = 1;
    if (in.accept('-'))
        sign = -1;
    else
        in.accept('+');
    // Extended form: the year runs up to the hyphen. Basic form: the last four digits are month and day.
    const qsizetype run = in.digitRun();
    // "20240131" is a run of 8, so the year takes 4 digits and leaves 01 and 31. "+0120240131" is
    // a run of 10 and gives the year 6. In "2024-01-31" the run is the year itself.
    qsizetype yearDigits = run;
    if (run >= 8)
        yearDigits = run - 4;
    if (yearDigits < 4 || yearDigits > 6)
        return std::nullopt;
    const auto year = in.number(yearDigits);
    in.accept('-');
    const auto month = in.number(2);
    if (!month)
        return std::nullopt;
    in.accept('-');
    const auto day = in.number(2);
    if (!day)
        return std::nullopt;
    // The year is present because the run was measured above. QDate turns down days such as 31
    // April, and the year 0.
    const QDate date(sign * *year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> scanTime(IsoScanner& in)
{
    const auto hour = in.number(2);
    if (!hour)
        return std::nullopt;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    const bool minuteColon = in.accept(':');
    // Minutes may be left out, but a colon commits to them: "14" and "1430" pass, "14:" fails.
    // Seconds follow the same rule.
    if (minuteColon || in.digitRun() >= 2) {
        const auto m = in.number(2);
        if (!m)
            return std::nullopt;
        minute = *m;
        const bool secondColon = in.accept(':');
        if (secondColon || in.digitRun() >= 2) {
            const auto s = in.number(2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (in.acceptAnyOf(u".,")) {
                const qsizetype digits = in.digitRun();
                if (digits == 0)
                    return std::nullopt;
                const auto head = in.number(std::min<qsizetype>(digits, 3));
                millisecond = *head;
                // Scales a short fraction to milliseconds: ".5" reads 5 and becomes 500.
                // ".1234567" reads 123 and skips four digits.
                for (qsizetype i = digits; i < 3; ++i)
                    millisecond *= 10;
                // The digits beyond milliseconds are only skipped: read as a number they overflow.
                in.skip(digits - std::min<qsizetype>(digits, 3));
            }
        }
    }
    const QTime time(*hour, minute, second, millisecond);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The zone as seconds ahead of UTC; nullopt inside when no zone is written; false when malformed.
bool scanZone(IsoScanner& in, std::optional<int>& offsetSeconds)
{
    in.accept(' ');
    if (in.atEnd())
        return true;
    if (in.acceptAnyOf(u"Zz")) {
        offsetSeconds = 0;
        return true;
    }
    int sign = 0;
    if (in.accept('+'))
        sign = 1;
    else if (in.accept('-'))
        sign = -1;
    else
        return false;
    const auto hours = in.number(2);
    if (!hours || *hours > 23)
        return false;
    int minutes = 0;
    if (in.accept(':') || in.digitRun() > 0) {
        const auto m = in.number(2);
        if (!m || *m > 59)
            return false;
        minutes = *m;
    }
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800. The sign covers the minutes too.
    offsetSeconds = sign * (*hours * 3600 + minutes * 60);
    return true;
}

} // namespace

std::optional<QDateTime> parseIso8601(QStringView text)
{
    IsoScanner in(text);
    const auto date = scanDate(in);
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    std::optional<int> offsetSeconds;
    // A separator commits to a time, so "2024-01-31T" is rejected, while the bare date means local
    // midnight.
    if (in.acceptAnyOf(u"Tt ")) {
        const auto t = scanTime(in);
        if (!t || !scanZone(in, offsetSeconds))
            return std::nullopt;
        time = *t;
    }
    if (!in.atEnd())
        return std::nullopt;
    const QDateTime result = offsetSeconds ? QDateTime(*date, time, QTimeZone(*offsetSeconds))
                                           : QDateTime(*date, time, Qt::LocalTime);
    // QTimeZone limits the offsets it takes, so one that passed scanZone() can still make the
    // result invalid.
    if (!result.isValid())
        return std::nullopt;
    // An offset can carry the instant past six year digits, where no form can send it back.
    if (std::abs(result.toUTC().date().year()) > 999999)
        return std::nullopt;
    return result;
}

std::optional<QDateTime> apiLocalTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Malformed text gives nullopt just as blank text does, so a caller cannot tell them apart.
    const auto parsed = parseIso8601(trimmed);
    if (!parsed)
        return std::nullopt;
    return parsed->toLocalTime();
}

namespace {
const QString shownTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm");

// What both timestamp texts share: absent for a non-text or blank value, a text that does not parse
// shown trimmed as it is, a parsed one as `show` writes it.
template <typename Show> std::optional<QString> formatTimestamp(const QJsonValue& value, Show show)
{
    if (!value.isString())
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto parsed = parseIso8601(trimmed);
    if (!parsed)
        return trimmed;
    return show(*parsed);
}

// DD.MM.YYYY HH:mm on the timestamp's own clock, then its offset; unlabelled without one.
QString shownInItsZone(const QDateTime& time)
{
    const QString shown = time.toString(shownTimeFormat);
    if (time.timeSpec() == Qt::LocalTime)
        return shown;
    const int offset = time.offsetFromUtc();
    if (offset == 0)
        return shown + QStringLiteral(" UTC");
    // The sign is written separately, so the division works on the absolute value: -19800 is 330
    // minutes, shown as " UTC-05:30".
    const int minutes = std::abs(offset) / 60;
    return shown + QStringLiteral(" UTC%1%2:%3")
                       .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                       .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

std::optional<QString> formatApiTime(const QJsonValue& value)
{
    return formatTimestamp(value, formatLocalDateTime);
}

std::optional<QString> formatApiTimeInItsZone(const QJsonValue& value)
{
    return formatTimestamp(value, shownInItsZone);
}

QString formatLocalDateTime(const QDateTime& time)
{
    return time.toLocalTime().toString(shownTimeFormat);
}

QString formatLocalDate(const QDate& day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QString> formatApiDay(const QJsonValue& value)
{
    // A plain date is tried first so that it shows as "31.01.2024" without a midnight time. A
    // non-text value reads as an empty string here, fails, and ends as nullopt in formatApiTime().
    const QDate day = QDate::fromString(value.toString().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (value.isString() && day.isValid())
        return formatLocalDate(day);
    return formatApiTime(value);
}

QString apiInstant(const QDateTime& instant)
{
    const QDateTime utc = instant.toUTC();
    // The year is taken after the conversion to UTC, which can move it across New Year. 7 becomes
    // "0007", 12024 becomes "+012024" and -44 becomes "-000044".
    const int year = utc.date().year();
    // A year beyond four digits takes the expanded form with its sign, which the parser reads back.
    const QString yearText = year >= 0 && year <= 9999
                                 ? QString::number(year).rightJustified(4, u'0')
                                 : (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                                       QString::number(std::abs(year)).rightJustified(6, u'0');
    return yearText + utc.toString(QStringLiteral("-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

} // namespace kalvento
