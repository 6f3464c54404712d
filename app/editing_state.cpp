#include "app/editing_state.h"

#include "map/editor_level.h"
#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

void resetEditingState() {
    resetEditorLevel();
    clearLevelHistory();
    startLevelFiles(editorLevel());
}

}  // namespace tessel
