#pragma once
// A palette arrow or a level-number box held down acts again, as a key held
// down does: after RepeatDelay, then RepeatRate times a second, each time as
// a click on it would.

#include <functional>

#include "platform/mouse.h"

namespace tessel {

constexpr double RepeatDelay = 0.4;     // seconds from the press to the first repeat
constexpr double RepeatInterval = 0.1;  // seconds between repeats

// How many repeats are due after a button has been held this long.
int repeatsDueAfter(double heldSeconds);

// Whether a held press on toolbar slot 0..17 with that button (-1 left, 0
// right only) repeats: the palette's arrows with the left button, the level
// numbers with either.
bool toolbarSlotRepeats(int slot, int button);

// After the click that a press gave: while the same button stays held on the
// same slot, steps it again on time; returns once it is let go or moved off.
// `step` is the click (the toolbar action with its history step).
void repeatWhileHeld(MouseReading& mouse, int slot, int button, const std::function<void(int slot, int button)>& step);

}  // namespace tessel
