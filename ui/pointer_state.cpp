/*
 * Defines the shared mouse and cursor state with start-up values.
 */
#include "ui/pointer_state.h"

namespace tessel {

MouseReading MouseState;
ClickSpot clickSpot;
std::int16_t customCursor = 1;
std::int16_t cursorChanged = 0;

}  // namespace tessel
