#pragma once
// How an edit meets the screen: each square in view whose picture the edit
// changed is blanked and drawn again as the full redraw draws it (its own
// picture, then the upper image of a double piece's half below it), and the
// square above a half that came or went gets its upper image anew. When one
// of those squares lies under the overhang of a -8 picture (which reaches
// over three neighbouring squares and the grid lines), before or after the
// edit, the whole view is redrawn instead, so the screen always equals a
// full redraw.
#include "edit/combined_change.h"
#include "edit/level_change.h"
#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

// Shows an edit of the level on the drawing page, the view at `origin`, with the clip set to the
// map view: draws the changed cells that are in view, rewrites the toolbar's
// level numbers 2 and 3 when marker B was forgotten, and rings the bell of a
// refused edit.
void showLevelChange(const ImageBanks& banks, const Level& level, ViewOriginState origin, const LevelChange& change);

// Shows a tool's many edits: the whole view is drawn again when any cell
// changed (one redraw costs less than many cells' repaints and cannot miss
// an overhang), the level numbers as above, and the one bell.
void showCombinedChange(const ImageBanks& banks, const Level& level, ViewOriginState origin,
                        const CombinedChange& change);

}  // namespace tessel
