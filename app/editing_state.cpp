#include "app/editing_state.h"

#include "map/editor_level.h"
#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

void resetEditingState(LevelHistory& history) {
    resetEditorLevel();
    startLevelFiles(history, editorLevel());
}

}  // namespace tessel
