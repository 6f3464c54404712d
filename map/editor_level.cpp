/*
 * Keeps one level, built on first call; resetting assigns in place, so references stay valid.
 */
#include "map/editor_level.h"


namespace tessel {

Level& editorLevel() {
    static Level level;
    return level;
}

void resetEditorLevel() {
    editorLevel() = Level{};
}

}  // namespace tessel
