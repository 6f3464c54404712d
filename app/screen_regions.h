#pragma once
// Where the pointer is, in the main loop's terms: the toolbar strip and its
// slots, the map area and its view cells (mouse units: x 0..639, y 0..199).
#include <cmath>

#include "platform/mouse.h"
#include "ui/screen_positions.h"

namespace tessel {

constexpr bool inToolbarStrip(const MouseReading& m) { return ToolbarStrip.holds(m.x, m.y); }
constexpr bool inMapArea(const MouseReading& m) { return MapArea.holds(m.x, m.y); }

// Toolbar slot 0..17, and the view column 0..17 below it.
inline int slotUnder(const MouseReading& m) {
    return static_cast<int>(std::floor((m.x - ToolbarStrip.left) / static_cast<double>(MouseSlotWidth)));
}
inline int viewRowUnder(const MouseReading& m) {
    return static_cast<int>(std::floor((m.y - MapArea.top) / static_cast<double>(MouseCellHeight)));
}

// The palette with its two arrow buttons: slots 1..11.
inline bool onPalette(const MouseReading& m) { return inToolbarStrip(m) && slotUnder(m) >= 1 && slotUnder(m) <= 11; }

}  // namespace tessel
