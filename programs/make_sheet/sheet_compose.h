#pragma once
// Puts every picture of the art at its rectangle of the sheet layout.
#include <array>
#include <cstdint>
#include <vector>

#include "programs/make_sheet/art_file.h"

namespace tessel::sheet {

inline constexpr int SheetWidth = 320;
inline constexpr int SheetHeight = 200;
using SheetPixels = std::array<std::uint8_t, SheetWidth * SheetHeight>;

// Every rectangle of the layout must have exactly one picture of its size,
// and no picture may be left over. Where rectangles overlap, the pictures
// must agree pixel for pixel ('_' takes the other picture's pixel). Pixels
// outside every rectangle are attribute 0. Throws std::runtime_error on any
// fault.
SheetPixels composeSheet(const std::vector<ArtPicture>& pictures);

}  // namespace tessel::sheet
