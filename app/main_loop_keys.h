#pragma once
// Keys typed in the main loop: the editor's keyboard commands. The menu, the
// dialogs and the message boxes read their own keys.
#include <span>

#include "platform/backend.h"

namespace tessel {

struct KeyBinding {
    KeyPress key;        // matched on its code and modifiers
    void (*command)();
};

// Every key the main loop answers, in one table.
std::span<const KeyBinding> mainLoopKeyBindings();

// Takes every waiting key and runs the command bound to it; other keys are
// passed over. Called by each main-loop pass while the cursor is hidden.
void handleMainLoopKeys();

}  // namespace tessel
