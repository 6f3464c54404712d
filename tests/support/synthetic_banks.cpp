/*
 * Fills the image banks with computed pixels by walking the sheet layout and sizing each listed
 * slot's block to its rectangle. The pixel values come from a pure function, so a test can work
 * out what a slot must hold without reading the banks.
 */
#include "tests/support/synthetic_banks.h"

#include "sheet/image_banks.h"
#include "sheet/sheet_layout.h"

namespace tessel::testing {

int syntheticPixel(int bankNumber, int slot, int x, int y) {
    unsigned h = static_cast<unsigned>(bankNumber * 7919 + slot * 104729 + x * 31 + y * 977);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Remainders run from 0 to 16 and 16 wraps to 0, so 0 takes two of the 17.
    return static_cast<int>(h % 17u) % 16;  // 0..15, 0 a little more often
}

void fillSyntheticBanks(ImageBanks& banks) {
    for (const SheetRect& r : SheetLayout) {
        Block& block = banks.bank(r.bank).slot(r.slot);
        block.width = r.width();
        block.height = r.height();
        block.pixels.resize(static_cast<std::size_t>(r.width() * r.height()));
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                block.pixels[static_cast<std::size_t>(y * r.width() + x)] =
                    static_cast<std::uint8_t>(syntheticPixel(static_cast<int>(r.bank), r.slot, x, y));
    }
}

}  // namespace tessel::testing
