/*
 * Keeps the picker's hour, minute, current box and at most one pending digit consistent while
 * values are typed, stepped or set directly. Typing is the only path that leaves a digit pending;
 * the setters and step() clear it, so the next digit starts a new value. Changes of box go through
 * _finish(), which compares the flag with a copy taken before the change.
 */
#include "TimeEntry.h"

#include <algorithm>

namespace kalvento {

namespace {
// The remainder of a negative number is negative in C++, hence the second step: -1 of 60 gives -1,
// then 59.
int wrapped(int value, int count)
{
    return ((value % count) + count) % count;
}
} // namespace

// Callers save _choosingMinute before touching it and pass that copy; passing the current value
// would suppress choosingMinuteChanged.
void TimeEntry::_finish(bool wasChoosingMinute)
{
    emit changed();
    if (wasChoosingMinute != _choosingMinute)
        emit choosingMinuteChanged();
}

void TimeEntry::setHour(int hour)
{
    _hour = std::clamp(hour, 0, 23);
    _pending.clear();
    emit changed();
}

void TimeEntry::setMinute(int minute)
{
    _minute = std::clamp(minute, 0, 59);
    _pending.clear();
    emit changed();
}

void TimeEntry::setChoosingMinute(bool choosingMinute)
{
    if (_choosingMinute == choosingMinute)
        return;
    const bool was = _choosingMinute;
    _choosingMinute = choosingMinute;
    _pending.clear();
    _finish(was);
}

void TimeEntry::start(int hour, int minute)
{
    const bool was = _choosingMinute;
    _hour = std::clamp(hour, 0, 23);
    _minute = std::clamp(minute, 0, 59);
    _choosingMinute = false;
    _pending.clear();
    _finish(was);
}

void TimeEntry::typeDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    const bool was = _choosingMinute;
    const int firstDigitLimit = _choosingMinute ? 5 : 2;
    if (_pending.isEmpty()) {
        if (_choosingMinute)
            _minute = digit;
        else
            _hour = digit;
        // A 7 typed for minutes leaves nothing pending and stays in the minute box, so another
        // digit replaces it.
        if (digit <= firstDigitLimit)
            _pending = QString::number(digit);
        else if (!_choosingMinute)
            _choosingMinute = true;
        _finish(was);
        return;
    }
    // Minutes cannot exceed 59 here, because only 0 to 5 is left pending; hours can reach 29,
    // hence the check below.
    const int value = _pending.toInt() * 10 + digit;
    _pending.clear();
    if (_choosingMinute) {
        _minute = value;
    } else if (value <= 23) {
        _hour = value;
        _choosingMinute = true;
    } else {
        // "2" "5": two o'clock, and the 5 begins the minutes.
        _choosingMinute = true;
        _minute = digit;
        _pending = QString::number(digit);
    }
    _finish(was);
}

void TimeEntry::step(int delta)
{
    if (_choosingMinute)
        _minute = wrapped(_minute + delta, 60);
    else
        _hour = wrapped(_hour + delta, 24);
    _pending.clear();
    emit changed();
}

} // namespace kalvento
