#pragma once
// Image banks with known, distinctive content, independent of the artwork:
// every slot the picture sheet fills gets a block of its real size whose
// pixels depend on bank, slot and position (with a few 0 pixels, so that Xor
// puts over each other stay tellable apart). Tests of drawing rules use them
// so that a wrong slot, place or mode always shows as a pixel difference.
#include "platform/image_bank.h"
#include "sheet/image_banks.h"

namespace tessel::testing {

void fillSyntheticBanks(ImageBanks& banks);

// The pixel fillSyntheticBanks gives (x, y) of a slot.
int syntheticPixel(int bankNumber, int slot, int x, int y);

}  // namespace tessel::testing
