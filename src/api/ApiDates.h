#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kalvento {

// Parses an ISO 8601 date-time: a date with or without hyphens; an optional time after "T" or a blank
// (hours, optional minutes and seconds, optional fraction after "." or ","); an optional zone "Z" or a
// signed hour offset with optional minutes. Without a zone the time is local. Fractions beyond
// milliseconds are cut off, since QDateTime keeps no finer resolution.
std::optional<QDateTime> parseIso8601(QStringView text);

// A service timestamp in the computer's local time; absent when blank or not parseable.
std::optional<QDateTime> apiLocalTime(const QString& text);

// The text shown for a service timestamp (DD.MM.YYYY HH:mm in local time); absent for a non-text or
// blank value; a text that does not parse is shown trimmed as it is.
std::optional<QString> formatApiTime(const QJsonValue& value);

// A service timestamp on the clock the service wrote it in (a tenant's schedule, read beside its
// time of day): DD.MM.YYYY HH:mm in the timestamp's own offset, then that offset ("UTC+03:00",
// "UTC"). A timestamp without an offset is shown as written, unlabelled; absent and unparseable
// values as in formatApiTime.
std::optional<QString> formatApiTimeInItsZone(const QJsonValue& value);

// How every screen shows a point in time: DD.MM.YYYY HH:mm in local time, 24-hour clock.
QString formatLocalDateTime(const QDateTime& time);

// How every screen shows a calendar day: DD.MM.YYYY.
QString formatLocalDate(const QDate& day);

// The text shown for a service day: a calendar day (YYYY-MM-DD) as DD.MM.YYYY, a timestamp as
// formatApiTime shows it; absent for a non-text or blank value; any other text trimmed as it is.
std::optional<QString> formatApiDay(const QJsonValue& value);

// The text sent for a point in time: UTC, ISO 8601, always three fraction digits, trailing "Z".
QString apiInstant(const QDateTime& instant);

} // namespace kalvento
