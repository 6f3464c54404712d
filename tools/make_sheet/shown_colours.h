#pragma once
// The colour the editor shows for each attribute once its palette is set, and
// the run values its picture reader turns into attributes. The sheet tools
// need both to encode pictures the reader takes and to write a palette that
// makes ordinary image programs show what the editor shows.
#include <array>
#include <cstdint>
#include <optional>

namespace tessel::sheet {

// The 16 standard display colours, 0 black .. 15 white, as 0x00RRGGBB.
inline constexpr std::array<std::uint32_t, 16> DisplayColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The editor remaps seven attributes at start: 13, 15 and 9 to dark grey,
// 6, 0 and 11 to green, 3 to black.
inline constexpr int shownColourIndex(int attribute) {
    switch (attribute) {
        case 13: case 15: case 9: return 8;
        case 6: case 0: case 11: return 2;
        case 3: return 0;
        default: return attribute;
    }
}

inline constexpr std::uint32_t shownRgb(int attribute) {
    return DisplayColours[static_cast<std::size_t>(shownColourIndex(attribute))];
}

// The reader's colour table: run value v (241..256) is attribute RunColours[v - 241].
inline constexpr std::array<int, 16> RunColours = {11, 0, 0, 14, 10, 12, 8, 7, 3, 0, 0, 0, 0, 0, 0, 0};
inline constexpr int FirstRunValue = 241;

// The lowest run value that stands for the attribute, if any does.
inline constexpr std::optional<int> runValueFor(int attribute) {
    for (std::size_t i = 0; i < RunColours.size(); ++i)
        if (RunColours[i] == attribute && FirstRunValue + static_cast<int>(i) <= 255)
            return FirstRunValue + static_cast<int>(i);
    return std::nullopt;
}

// The attribute the reader draws for a run value (only 241..255 occur in a byte).
inline constexpr int attributeOfRunValue(int value) {
    return RunColours[static_cast<std::size_t>(value - FirstRunValue)];
}

}  // namespace tessel::sheet
