#include "app/editing_state.h"

#include "map/level.h"
#include "mapfile/level_file.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

void resetEditingState() {
    resetLevel();
    levelHasNoFile();
    resetToolbarSelection();
    MouseState = {};
    clickSpot = {};
    customCursor = 1;
    cursorChanged = 0;
}

}  // namespace tessel
