/*
 * Empties the level first, so the files and history are started on the empty one.
 */
#include "app/editing_state.h"

#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

void resetEditingState(Level& level, LevelFiles& files, LevelHistory& history) {
    level = Level{};
    files.start(history, level);
}

}  // namespace tessel
