#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>

namespace kalvento::automation {

// What the cards of the automation screens show, as catalogue keys and received values.

// "start - end"
QString timeRange(const QJsonValue& start, const QJsonValue& end);
// A text member, or `fallback` when it is missing or not a text.
QString textOr(const QJsonObject& record, const QString& member, const QString& fallback = {});
// Whether a text member is present (a text that is not empty).
bool hasText(const QJsonObject& record, const QString& member);

// The schedule of a doctor campaign as a line {key, args}: "Daily at 09:00", "Mon, Wed 09:00" ...
QVariantMap scheduleLabel(const QJsonObject& campaign);
// The weekday names of `schedule_days` in the order received, those outside 1..7 left out.
QVariantList weekdayNames(const QJsonValue& days);
// A date and time from the service as the card shows it: in local time through the shared display
// (a text that is no date and time is shown as it came); empty when missing.
QString shownRunTime(const QJsonValue& value);
// A custom text for the card: at most 80 characters, else its first 80 and "…".
QString shortened(const QString& text);

} // namespace kalvento::automation
