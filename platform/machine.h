#pragma once
// Keyboard, timer, bell and text screen.
#include <string>
#include <string_view>

namespace tessel {

// Empty when no key is waiting; one character; or character 0 and the scan
// code for keys without a character (arrows, function keys).
std::string pollKey();

// Seconds since midnight in clock ticks of about 1/18.2 s.
double secondsNow();

// Waits until the clock reading differs from t. (Waiting for it to exceed t
// would hang for a day when the reading falls back to 0 at midnight.)
void waitForClockTick(double t);

void beep();

void enterTextMode();
void printLine(std::string_view line);

}  // namespace tessel
