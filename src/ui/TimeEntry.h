#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// What the time picker's hour and minute boxes hold while the user types, steps or dials them.
// Typed digits fill the hours, then the minutes: "1" "7" "3" "0" is 17:30, and a first digit that
// cannot begin a two-digit value ("9" for hours, "7" for minutes) stands alone.
class TimeEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY changed)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY changed)
    // Which box the keys go to.
    Q_PROPERTY(bool choosingMinute READ choosingMinute WRITE setChoosingMinute NOTIFY choosingMinuteChanged)
    // The first digit of a value being typed into the current box; empty when none is pending.
    Q_PROPERTY(QString pending READ pending NOTIFY changed)
public:
    using QObject::QObject;

    int hour() const { return _hour; }
    int minute() const { return _minute; }
    bool choosingMinute() const { return _choosingMinute; }
    QString pending() const { return _pending; }
    // Values out of range are brought into it; each of these ends a typed value (moving to the box
    // that already has the keys does not).
    void setHour(int hour);
    void setMinute(int minute);
    void setChoosingMinute(bool choosingMinute);

    // Starts on the hour box with nothing typed.
    Q_INVOKABLE void start(int hour, int minute);
    Q_INVOKABLE void typeDigit(int digit);
    // Changes the current box's value, going round (23 + 1 is 0, 0 - 1 is 59 for minutes).
    Q_INVOKABLE void step(int delta);

signals:
    void changed();
    void choosingMinuteChanged();

private:
    void _finish(bool wasChoosingMinute);

    int _hour = 0;
    int _minute = 0;
    bool _choosingMinute = false;
    QString _pending;
};

} // namespace kalvento
