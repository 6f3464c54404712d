#include "map/editor_level.h"

#include "map/view_origin.h"

namespace tessel {

Level& editorLevel() {
    static Level level;
    return level;
}

void resetEditorLevel() {
    editorLevel() = Level{};
    ViewOrigin = {};
}

}  // namespace tessel
