/*
 * Enlarges one bank picture to a square of RGB pixels by repeating its pixels, with colours looked
 * up at the time of the call.
 */
#include "sheet/app_icon.h"

#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

namespace {
constexpr int CellSize = 16;  // a map picture is 16 x 16
}

std::vector<std::uint32_t> iconPixels(const ImageBanks& banks, int code, int size) {
    const Block& picture = banks.tileImages.slot(code);
    if (picture.width != CellSize || picture.height != CellSize || size < CellSize || size % CellSize != 0) return {};
    const auto& colours = displayColours();
    // Size 48 gives scale 3: x 0..2 read source column 0 and x 47 reads column 15.
    const int scale = size / CellSize;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                colours[picture.at(x / scale, y / scale) & 15];
    return rgb;
}

}  // namespace tessel
