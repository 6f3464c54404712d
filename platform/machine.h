#pragma once
// Keyboard, timer, bell and text screen: the program's calls on the
// installed machine (platform/emulated_machine.h).
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace tessel {

// Empty when no key is waiting; one character; or character 0 and the scan
// code for keys without a character (arrows, function keys). Keys typed with
// Ctrl are the main loop's commands: here they are taken and passed over.
std::string pollKey();

// The next typed key with its modifiers, Ctrl keys included; nullopt when none
// is waiting.
std::optional<KeyPress> pollKeyPress();

// Seconds since midnight in clock ticks of about 1/18.2 s.
double secondsNow();

// Waits until the clock reading differs from t. (Waiting for it to exceed t
// would hang for a day when the reading falls back to 0 at midnight.)
void waitForClockTick(double t);

void beep();

void enterTextMode();
void printLine(std::string_view line);

}  // namespace tessel
