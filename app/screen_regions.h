#pragma once
// Where the pointer is, in the main loop's terms: the toolbar strip and its
// slots, the map area and its view cells (mouse units: x 0..639, y 0..199).
#include <cmath>

#include "platform/mouse.h"

namespace tessel {

constexpr bool inToolbarStrip(const MouseReading& m) { return m.x >= 14 && m.x <= 625 && m.y >= 7 && m.y <= 24; }
constexpr bool inMapArea(const MouseReading& m) { return m.x >= 14 && m.x <= 625 && m.y >= 27 && m.y <= 194; }

// Toolbar slot 0..17, and the view column 0..17 below it.
inline int slotUnder(const MouseReading& m) { return static_cast<int>(std::floor((m.x - 14) / 34.0)); }
inline int viewRowUnder(const MouseReading& m) { return static_cast<int>(std::floor((m.y - 27) / 17.0)); }

// The palette with its two arrow buttons: slots 1..11.
inline bool onPalette(const MouseReading& m) { return inToolbarStrip(m) && slotUnder(m) >= 1 && slotUnder(m) <= 11; }

}  // namespace tessel
