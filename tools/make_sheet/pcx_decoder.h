#pragma once
// Decodes a picture sheet the way the editor's reader does: the 128-byte
// header is skipped, a byte above 192 starts a run whose value the colour
// table turns into an attribute (a run of 0..15 is that attribute, as image
// programs write them), and any other byte is one pixel of that attribute.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_sheet/sheet_compose.h"

namespace tessel::sheet {

// Throws std::runtime_error with the byte offset of the first byte that is
// no colour, or when the data end before the 64000th pixel.
SheetPixels decodePcx(const std::vector<std::uint8_t>& file);

std::vector<std::uint8_t> readBinaryFile(const std::string& path);

}  // namespace tessel::sheet
