#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace kalvento {

// Geometry of the time picker's 24-hour dial. Positions are relative to the dial's centre, y down.
// Hours 0 to 11 sit on the outer ring and 12 to 23 on the inner ring, 0 and 12 at the top.
class ClockDial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The inner ring starts below this share of the dial's radius.
    static constexpr double innerRingShare = 0.62;

    using QObject::QObject;

    // Clockwise from the top, in degrees, within [0, 360).
    Q_INVOKABLE static double angleAt(double dx, double dy);
    Q_INVOKABLE static int hourAt(double dx, double dy, double radius);
    Q_INVOKABLE static int minuteAt(double dx, double dy);
    // Where a label or the hand's end goes: {x, y} relative to the centre.
    Q_INVOKABLE static QPointF hourPosition(int hour, double radius);
    Q_INVOKABLE static QPointF minutePosition(int minute, double radius);
};

} // namespace kalvento
