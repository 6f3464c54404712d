#pragma once
#include "sheet/image_banks.h"
// The four level numbers as the toolbar shows them: each in its own box,
// written as plain digits with no sign position.
#include "map/level.h"

namespace tessel {

// Clears level number 1..4's box on the toolbar and writes its digits again.
// Draws with the clip lifted and leaves no clip set; callers set it back.
void rewriteLevelNumber(const ImageBanks& banks, const Level& level, int number);

}  // namespace tessel
