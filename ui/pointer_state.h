#pragma once
// The main loop's view of the mouse, shared with the menu.
#include <cstdint>

#include "platform/mouse.h"

namespace tessel {

struct ClickSpot {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Made, it is what start-up sets: the editor's own cursor shapes, no click
// taken, nothing read yet.
struct PointerState {
    MouseReading MouseState;         // the last reading of the main loop or the menu
    ClickSpot clickSpot;             // where the pointer was when a toolbar click was taken
    std::int16_t customCursor = 1;   // 1: the editor's shapes; 0: the driver's arrow
    std::int16_t cursorChanged = 0;  // 1 after an edge shape was set
};

}  // namespace tessel
