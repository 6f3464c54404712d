#pragma once
// The one level the tests of the file format and the map load into and save
// from: no editor runs in them.
#include "map/level.h"

namespace tessel::testing {

inline Level& scratchLevel() {
    static Level level;
    return level;
}

}  // namespace tessel::testing
