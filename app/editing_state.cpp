#include "app/editing_state.h"

#include "map/level.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

void resetEditingState() {
    resetLevel();
    resetToolbarSelection();
    MouseState = {};
    clickSpot = {};
    customCursor = 1;
    cursorChanged = 0;
}

}  // namespace tessel
