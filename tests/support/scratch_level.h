#pragma once
// The one level the tests of the file format and the map load into and save
// from, and the files it belongs to: no editor runs in them.
#include "map/level.h"
#include "mapfile/level_file.h"

namespace tessel::testing {

inline Level& scratchLevel() {
    static Level level;
    return level;
}

inline LevelFiles& scratchFiles() {
    static LevelFiles files;
    return files;
}

}  // namespace tessel::testing
