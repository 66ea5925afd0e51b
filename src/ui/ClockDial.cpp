/*
 * Converts both ways between points around the dial's centre and clock values, with angles running
 * clockwise from the top.
 */
#include "ClockDial.h"

#include <cmath>
#include <numbers>

namespace kalvento {

namespace {

double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

QPointF onCircle(double degrees, double distance)
{
    return {distance * std::sin(toRadians(degrees)), -distance * std::cos(toRadians(degrees))};
}

int stepAt(double dx, double dy, int steps)
{
    // Rounds to the nearest step; the modulo wraps the last half step to 0: with 12 steps, 350
    // degrees gives 11.67, then 12, then 0.
    return int(std::lround(ClockDial::angleAt(dx, dy) / (360.0 / steps))) % steps;
}

} // namespace

double ClockDial::angleAt(double dx, double dy)
{
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

int ClockDial::hourAt(double dx, double dy, double radius)
{
    // The rings part halfway between them, at 0.81 of the radius: for radius 100, distances below
    // 81 are inner.
    const bool inner = std::hypot(dx, dy) < radius * (innerRingShare + 1.0) / 2.0;
    return stepAt(dx, dy, 12) + (inner ? 12 : 0);
}

int ClockDial::minuteAt(double dx, double dy)
{
    return stepAt(dx, dy, 60);
}

QPointF ClockDial::hourPosition(int hour, double radius)
{
    const double distance = hour % 24 >= 12 ? radius * innerRingShare : radius;
    return onCircle((hour % 12) * 30.0, distance);
}

QPointF ClockDial::minutePosition(int minute, double radius)
{
    return onCircle((minute % 60) * 6.0, radius);
}

} // namespace kalvento
