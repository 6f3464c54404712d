#pragma once
// Where the real editor keeps the files "SAVE MAP" replaced:
// $XDG_STATE_HOME/tessel/replaced (by default ~/.local/state/tessel/replaced).

namespace tessel {

void keepReplacedFilesInStateFolder();

}  // namespace tessel
