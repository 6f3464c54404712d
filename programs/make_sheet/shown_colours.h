#pragma once
// The colour the editor shows for each attribute once its palette is set, and
// the run values its picture reader turns into attributes. The sheet tools
// need both to encode pictures the reader takes and to write a palette that
// makes ordinary image programs show what the editor shows. Both come from
// the editor's own tables, so the sheet cannot drift from what it draws.
#include <cstdint>
#include <optional>

#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/palette.h"

namespace tessel::sheet {

inline std::uint32_t shownRgb(int attribute) {
    return StandardColours[static_cast<std::size_t>(editorColourOf(attribute))];
}

// Run value v (241..255 in a byte) is attribute pcxColourMap[v - 241].
inline constexpr int FirstRunValue = 241;

// The lowest run value that stands for the attribute, if any does.
inline std::optional<int> runValueFor(int attribute) {
    for (std::size_t i = 0; i < pcxColourMap.size(); ++i)
        if (pcxColourMap[i] == attribute && FirstRunValue + static_cast<int>(i) <= 255)
            return FirstRunValue + static_cast<int>(i);
    return std::nullopt;
}

// The attribute the reader draws for a run value (only 241..255 occur in a byte).
inline int attributeOfRunValue(int value) { return pcxColourMap[static_cast<std::size_t>(value - FirstRunValue)]; }

}  // namespace tessel::sheet
