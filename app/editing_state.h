#pragma once
// The editing state as start-up leaves it.

#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

// The empty level without a file, its history (a fresh one) keeping the file:
// what every start, real or scripted, begins from.
void resetEditingState(Level& level, LevelFiles& files, LevelHistory& history);

}  // namespace tessel
