#include "app/editing_state.h"

#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

void resetEditingState(Level& level, LevelHistory& history) {
    level = Level{};
    startLevelFiles(history, level);
}

}  // namespace tessel
