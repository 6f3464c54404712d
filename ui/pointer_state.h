#pragma once
// The main loop's view of the mouse, shared with the menu.
#include <cstdint>

#include "platform/mouse.h"

namespace tessel {

extern MouseReading MouseState;

struct ClickSpot {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
extern ClickSpot clickSpot;  // where the pointer was when a toolbar click was taken

extern std::int16_t customCursor;   // 1: the editor's shapes; 0: the driver's arrow
extern std::int16_t cursorChanged;  // 1 after an edge shape was set

}  // namespace tessel
