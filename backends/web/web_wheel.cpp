#include "backends/web/web_wheel.h"

#include <algorithm>
#include <cmath>

namespace tessel::web {

namespace {

// What one notch is at the least, and what it usually is, in each unit.
double smallestNotch(WheelUnit unit) { return unit == WheelUnit::Pixel ? 50.0 : unit == WheelUnit::Line ? 1.0 : 0.5; }
double usualNotch(WheelUnit unit) { return unit == WheelUnit::Pixel ? 120.0 : unit == WheelUnit::Line ? 3.0 : 1.0; }

}  // namespace

int WheelNotches::notches(double delta, double& rest, WheelUnit unit) {
    if (!std::isfinite(delta) || delta == 0) return 0;
    const double smallest = smallestNotch(unit);
    const int sign = delta > 0 ? 1 : -1;
    if (std::abs(delta) >= smallest) {
        rest = 0;
        const double usual = std::min(std::abs(delta) / usualNotch(unit), 1000.0);
        return sign * std::max(1, static_cast<int>(std::lround(usual)));
    }
    // A small step the other way starts again from nothing.
    if (rest * delta < 0) rest = 0;
    rest += delta;
    if (std::abs(rest) < smallest) return 0;
    rest -= sign * smallest;
    return sign;
}

WheelTurn WheelNotches::add(double deltaX, double deltaY, WheelUnit unit, bool shift) {
    return WheelTurn{notches(deltaY, restY_, unit), notches(deltaX, restX_, unit), shift};
}

}  // namespace tessel::web
