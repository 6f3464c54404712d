#pragma once
// Where the real editor keeps the files "SAVE MAP" replaced:
// $XDG_STATE_HOME/tessel/replaced (by default ~/.local/state/tessel/replaced).
#include "mapfile/level_file.h"

namespace tessel {

void keepReplacedFilesInStateFolder(LevelFiles& files);

}  // namespace tessel
