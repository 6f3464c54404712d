/*
 * Keeps two tables side by side, the colour number chosen for each attribute and its RGB value.
 * reset and set write both together, so shown can hand out ready RGB values without a lookup.
 */
#include "platform/palette.h"

#include <cstddef>
#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

const std::array<std::uint32_t, 16> StandardColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

void checkAttribute(int attribute) {
    if (attribute < 0 || attribute > 15)
        raiseError(error::IllegalFunctionCall, "palette attribute " + std::to_string(attribute) + " is not 0..15");
}

}  // namespace

void Palette::reset() {
    for (std::size_t a = 0; a < 16; ++a) {
        colours_[a] = static_cast<int>(a);
        shown_[a] = StandardColours[a];
    }
}

void Palette::set(int attribute, int colour) {
    checkAttribute(attribute);
    if (colour < 0 || colour > 15)
        raiseError(error::IllegalFunctionCall, "palette colour " + std::to_string(colour) + " is not 0..15");
    // Both arguments are checked by now, so a refused call changes neither table. For example,
    // set(1, 14) stores 14 and shows attribute 1 as 0xFFFF55.
    colours_[static_cast<std::size_t>(attribute)] = colour;
    shown_[static_cast<std::size_t>(attribute)] = StandardColours[static_cast<std::size_t>(colour)];
}

int Palette::colour(int attribute) const {
    checkAttribute(attribute);
    return colours_[static_cast<std::size_t>(attribute)];
}

}  // namespace tessel
