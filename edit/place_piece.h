#pragma once
#include "edit/level_change.h"
#include "map/level.h"

namespace tessel {

// A left click on real cell `cell` with palette piece p (SelectedPiece + 1:
// 0 the clear tool, 3..72 a piece): writes what the piece writes and keeps
// the level's invariants. A piece that must stay in the inner rows is
// refused outside them with the bell, changing nothing. Nothing is drawn.
LevelChange placePiece(Level& level, MapCell cell, int piece);

}  // namespace tessel
