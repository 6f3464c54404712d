#pragma once
// What the menu, its commands and the piece picker change besides the level:
// the running editor's own state, by reference. The editor (app/editor.h)
// owns it and hands these out; nothing below it keeps any.
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

struct EditorParts {
    ToolbarState& toolbar;
    PointerState& pointer;
};

}  // namespace tessel
