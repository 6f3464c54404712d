#pragma once
// What the menu and its commands change besides the level:
// the running editor's own state, by reference. The editor (app/editor.h)
// owns it and hands these out; nothing below it keeps any.
#include "map/level_history.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

struct EditorParts {
    ToolbarState& toolbar;
    PointerState& pointer;
    ViewOriginState& ViewOrigin;
    LevelHistory& history;
    // The pictures everything draws with; not const, as the menu captures its
    // own two (menuBarImage, the highlight, and menuUnderImage, what it covers).
    ImageBanks& banks;
};

}  // namespace tessel
