/*
 * Hands each pair of the palette table to the screen.
 */
#include "sheet/palette.h"

#include "platform/screen.h"

namespace tessel {

void setEditorPalette() {
    for (const PaletteChange& change : EditorPalette) setPalette(change.attribute, change.colour);
}

}  // namespace tessel
