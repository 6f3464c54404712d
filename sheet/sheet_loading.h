#pragma once
// Reading the picture sheet and cutting the image banks out of it.
#include <string>

#include "sheet/image_banks.h"

namespace tessel {

// Reads the sheet at path onto the drawing page of the open screen and
// captures every image bank of banks from it. The sheet stays on the drawing
// page until something draws over it; the clip is left off.
void loadSheetAndBanks(const std::string& path, ImageBanks& banks);

}  // namespace tessel
