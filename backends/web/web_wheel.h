#pragma once
// The browser's wheel events as notches. A wheel event gives a distance, in
// pixels, lines or pages as the browser chooses, not notches: a mouse wheel
// sends one event of some 50 to 120 pixels (or 3 lines) a notch, a touchpad
// many small ones. An event of a notch's size or more counts as at least one
// notch; small ones add up until they make one.
#include "platform/wheel.h"

namespace tessel::web {

// WheelEvent.deltaMode.
enum class WheelUnit { Pixel = 0, Line = 1, Page = 2 };

class WheelNotches {
public:
    // The notches of one event; down and right positive, as the DOM counts.
    WheelTurn add(double deltaX, double deltaY, WheelUnit unit, bool shift);

private:
    int notches(double delta, double& rest, WheelUnit unit);
    double restX_ = 0;
    double restY_ = 0;
};

}  // namespace tessel::web
