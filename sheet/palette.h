#pragma once
#include <array>

namespace tessel {

// One attribute shown in another of the 16 standard colours.
struct PaletteChange {
    int attribute;
    int colour;
};

// The editor's colours: the background (attribute 0) shows green, the frame
// (attribute 3) black, and attributes 9, 13 and 15 dark grey.
inline constexpr std::array<PaletteChange, 7> EditorPalette = {
    {{13, 8}, {15, 8}, {6, 2}, {9, 8}, {0, 2}, {3, 0}, {11, 2}}};

// The standard colour the editor shows an attribute in, once its palette is set.
constexpr int editorColourOf(int attribute) {
    for (const PaletteChange& change : EditorPalette)
        if (change.attribute == attribute) return change.colour;
    return attribute;
}

void setEditorPalette();

}  // namespace tessel
