#pragma once
// What the menu and its commands change: the level and the running
// editor's own state, by reference. The editor (app/editor.h)
// owns it and hands these out; nothing below it keeps any.
#include <functional>

#include "map/level.h"
#include "map/level_history.h"
#include "map/view_origin.h"
#include "mapfile/level_file.h"
#include "sheet/image_banks.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

struct EditorParts {
    Level& level;
    LevelFiles& files;
    ToolbarState& toolbar;
    PointerState& pointer;
    ViewOriginState& ViewOrigin;
    LevelHistory& history;
    // The pictures everything draws with; not const, as the menu captures its
    // own two (menuBarImage, the highlight, and menuUnderImage, what it covers).
    ImageBanks& banks;
    // What the editor asks before it ends by "EXIT EDITOR" or the close
    // button: true to end. Expects the cursor hidden, and leaves it shown.
    // Empty: it ends unasked.
    const std::function<bool()>& leavingCheck;
};

}  // namespace tessel
