#pragma once
// Puts an example level's map together with the editor's own routines, as a
// designer would with the mouse: left clicks place the pieces of the
// toolbar's palette, right clicks paint self-joining walls, the toolbar steps
// the level numbers. What the editor refuses cannot get into the level.
#include "app/editor.h"
#include "programs/make_levels/level_art.h"

namespace tessel::levels {

// Needs the open screen with the sheet's image banks. Starts from the empty
// level; throws std::runtime_error when the art asks for something the
// editor did not do (a piece outside the rows it may stand in, a second
// marker, numbers the toolbar cannot reach, an unknown character).
void enterLevel(Editor& editor, const LevelArt& art);

}  // namespace tessel::levels
