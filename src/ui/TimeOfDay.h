#pragma once

#include <QString>

#include <optional>

namespace kalvento {

// A time of day as the service writes it: two-digit hours and minutes joined by ":".
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    // "HH:MM" (seconds after a further ":" are ignored); nothing when it is not a valid time.
    static std::optional<TimeOfDay> parse(const QString& text);
    QString text() const;
    int minutes() const { return hour * 60 + minute; }
    bool operator==(const TimeOfDay&) const = default;
};

// A stored time shown and sent back in the HH:MM form when it reads as one, else as it came.
QString normalizedTime(const QString& text);

} // namespace kalvento
