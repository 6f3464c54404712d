#pragma once
// The window gets the application's icon once the sheet and the editor's
// palette are in place.

#include "sheet/image_banks.h"

namespace tessel {

constexpr int WindowIconSize = 64;

void showWindowIcon(const ImageBanks& banks);

}  // namespace tessel
