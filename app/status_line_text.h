#pragma once
// What the status line below the picture says, as three lines of at most
// StatusLineWidth characters in the editor's font: where the pointer is on
// the map and what lies there; the piece that left clicks place; the
// level's file (with "*" while it has unsaved changes), the wall style of
// right clicks and the checker's count of findings. A message (a refusal,
// a finding) takes the lines from the bottom up for a while.
#include <array>
#include <optional>
#include <string>

namespace tessel {

constexpr int StatusLineWidth = 40;  // the strip's 320 pixels
constexpr int StatusLineCount = 3;
using StatusLines = std::array<std::string, StatusLineCount>;

struct StatusFacts {
    struct PointerCell {
        int column;  // map column 0..31
        int row;     // map row 0..29
        int code;    // what the cell holds
    };
    std::optional<PointerCell> pointer;  // none while the pointer is off the map view
    int selectedPiece = 2;               // SelectedPiece
    int wallStyle = 0;                   // WallStyle: 0, 15 or 30
    std::string fileName;                // empty: the level has no file
    bool unsaved = false;
    int findings = 0;
    std::string message;  // empty: none
};

StatusLines statusLineText(const StatusFacts& facts);

// The text as the font can show it: upper case, every character without a
// glyph of its own a blank.
std::string inEditorFont(std::string_view text);

}  // namespace tessel
