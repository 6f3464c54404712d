#include "app/editing_state.h"

#include "app/block_gestures.h"
#include "app/finding_steps.h"
#include "map/editor_level.h"
#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

void resetEditingState() {
    resetEditorLevel();
    clearLevelHistory();
    startLevelFiles(editorLevel());
    resetBlockGestures();
    restartFindingSteps();
}

}  // namespace tessel
