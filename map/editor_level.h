#pragma once
// The level the running editor edits. Everything that works on a level (the
// rules, the view, the file format, the history, the checker) is handed one;
// only the editor's own parts (the toolbar, the menu, the main loop and
// those that start them) fetch it here. This accessor is the one place that
// holds it until the editor is an object that owns its level.
#include "map/level.h"

namespace tessel {

Level& editorLevel();

// Start-up and "NEW MAP": the empty level. (The view and the toolbar
// selection belong to the editor.)
void resetEditorLevel();

}  // namespace tessel
