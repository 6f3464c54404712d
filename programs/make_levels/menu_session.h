#pragma once
// The rest of an example level goes through the editor's menu on the
// headless machine, typed as a designer types it: "FIRST TEXT",
// "SECOND TEXT", then "SAVE MAP" into the current folder.
#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "programs/make_levels/level_art.h"

namespace tessel::levels {

// Scripts the clicks and keys on machine and runs the menu until its close
// box is clicked; throws std::runtime_error when the texts did not arrive as
// given or the file was not written.
void typeTextsAndSave(Editor& editor, HeadlessBackend& machine, const LevelArt& art);

}  // namespace tessel::levels
