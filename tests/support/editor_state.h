#pragma once
// Everything a menu command may change, as one value: the level, the view
// origin and the toolbar selection. Tests of the map file alone compare the
// level (map/level.h); the view and the toolbar are the menu's.
#include <cstdint>
#include <ostream>

#include "map/map_grid.h"
#include "map/view_origin.h"
#include "tests/support/headless_fixture.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {

struct EditorState {
    Level level;
    int viewColumn, viewRow;
    int selected, scroll, wallStyle;
    bool operator==(const EditorState&) const = default;

    // What a failed comparison shows instead of the bytes of the grid.
    friend void PrintTo(const EditorState& s, std::ostream* os) {
        int filled = 0;
        for (int column = 0; column < GridColumns; ++column)
            for (int row = 0; row < GridRows; ++row) filled += s.level.grid(column, row) != 0;
        *os << "{" << filled << " cells not 0, marker A " << s.level.markerA.column << "," << s.level.markerA.row
            << ", marker B " << s.level.markerB.column << "," << s.level.markerB.row << ", numbers "
            << s.level.levelNumbers[1] << "," << s.level.levelNumbers[2] << "," << s.level.levelNumbers[3] << ","
            << s.level.levelNumbers[4] << ", texts \"" << s.level.firstText << "\" \"" << s.level.secondText
            << "\", view " << s.viewColumn << "," << s.viewRow << ", piece " << s.selected << ", scroll " << s.scroll
            << ", wall style " << s.wallStyle << "}";
    }
};

inline EditorState currentEditorState() {
    return {testing::testEditor().level,
            testing::testEditor().ViewOrigin.column,
            testing::testEditor().ViewOrigin.row,
            testing::testEditor().toolbar.SelectedPiece,
            testing::testEditor().toolbar.PieceScroll,
            testing::testEditor().toolbar.WallStyle};
}

}  // namespace tessel::testing
