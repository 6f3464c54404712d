#pragma once
// Keys typed in the main loop: the editor's keyboard commands. The menu, the
// dialogs and the message boxes read their own keys.

#include "app/editor.h"

namespace tessel {

// Takes every waiting key and runs the command bound to it; other keys are
// passed over. Called by each main-loop pass while the cursor is hidden.
void handleMainLoopKeys(Editor& editor);

}  // namespace tessel
