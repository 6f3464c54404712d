#pragma once
// Giving a neighbouring wall of style `style` the arm that points back at a
// newly painted real cell. A neighbour that is no wall of that style, or
// already has the arm, is left alone.
#include "edit/level_change.h"

namespace tessel {

void joinWallUp(LevelEdit& edit, int style, MapCell painted);
void joinWallDown(LevelEdit& edit, int style, MapCell painted);
void joinWallLeft(LevelEdit& edit, int style, MapCell painted);
void joinWallRight(LevelEdit& edit, int style, MapCell painted);

}  // namespace tessel
