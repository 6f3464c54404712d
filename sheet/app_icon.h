#pragma once
// The application's icon: one map picture of the sheet in the colours the
// editor shows it, enlarged by whole pixels. The packaged icons are drawn
// by this too (programs/make_icon), so the window's icon is the packaged one.
#include <cstdint>
#include <vector>

#include "sheet/image_banks.h"

namespace tessel {

// The map picture the icon shows (the packaging's TESSEL_ICON_PICTURE).
constexpr int AppIconPicture = 3;

// size x size pixels, 0x00RRGGBB row by row, of the 16 x 16 picture `code`
// (3..64) of the banks' tileImages, through the editor's palette. Needs the
// banks loaded and the editor's palette set; size is a multiple of 16.
// Empty when the picture is not 16 x 16.
std::vector<std::uint32_t> iconPixels(const ImageBanks& banks, int code, int size);

}  // namespace tessel
