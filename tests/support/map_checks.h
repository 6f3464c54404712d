#pragma once
// A map view on synthetic image banks, and the checks that the map and edit
// tests share: the map's invariants, and "the view on the drawing page is
// what a full redraw of the same state draws".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_checks.h"
#include "tests/support/synthetic_banks.h"
#include "tests/support/view_clicks.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {

// The pattern the page holds outside the map view, so that a stray pixel on
// the frame shows.
inline int framePixel(int x, int y) { return (x * 3 + y * 5) % 15 + 1; }

// The toolbar boxes of level numbers 2 and 3, which edits may rewrite.
inline bool inLevelNumberBoxes(int x, int y) { return y >= 8 && y <= 15 && x >= 229 && x <= 261; }

inline bool inMapView(int x, int y) {
    return x >= MapViewLeft && x <= MapViewRight && y >= MapViewTop && y <= MapViewBottom;
}

// Paints the frame pattern, then draws the view of the current state.
inline void drawFrameAndView() {
    clearClip();
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) setPixel(x, y, framePixel(x, y));
    setMapViewClip();
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
}

// Scrolls the view, as edge scrolling does: a new origin and a full redraw.
inline void showViewAt(int column, int row) {
    testing::testEditor().ViewOrigin.column = static_cast<std::int16_t>(column);
    testing::testEditor().ViewOrigin.row = static_cast<std::int16_t>(row);
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
}

// Scrolls so that real array cell (column, row) stands at view cell (vc, vr)
// and returns the view cell; the row must allow it (row - vr in 0..20).
inline ArrayCell showCellAt(int column, int row, int viewColumn, int viewRow) {
    int origin = column - 1 - viewColumn;
    if (origin < -17) origin += 32;
    if (origin > 31) origin -= 32;
    showViewAt(origin, row - viewRow);
    return viewCellToMapCell(testing::testEditor().ViewOrigin, viewColumn, viewRow);
}

// A row of the grid, array columns 0..33, for comparing whole rows.
inline std::vector<int> gridRow(int row) {
    std::vector<int> codes;
    for (int column = 0; column <= MapColumns + 1; ++column)
        codes.push_back(testing::testEditor().level.grid(column, row));
    return codes;
}

// Whether the drawing page equals a full redraw of the same state. The page
// is left as the full redraw drew it.
inline ::testing::AssertionResult viewMatchesFullRedraw() {
    const Page edited = drawingPage();
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    return samePage(drawingPage(), edited) << " (the view as edited, against a full redraw)";
}

// Whether everything outside the map view (but the level-number boxes) still
// shows the frame pattern.
inline ::testing::AssertionResult frameUntouched() {
    const Page& page = drawingPage();
    for (int y = 0; y < ScreenHeight; ++y) {
        const bool viewRow = y >= MapViewTop && y <= MapViewBottom;
        for (int x = 0; x < ScreenWidth; ++x) {
            if (viewRow && x == MapViewLeft) x = MapViewRight + 1;
            if (x >= ScreenWidth) break;
            if (!inLevelNumberBoxes(x, y) && page[static_cast<std::size_t>(y * ScreenWidth + x)] != framePixel(x, y))
                return ::testing::AssertionFailure() << "frame pixel (" << x << "," << y << ") changed";
        }
    }
    return ::testing::AssertionSuccess();
}

// The invariants every edit keeps.
inline ::testing::AssertionResult mapInvariantsHold() {
    std::ostringstream fault;
    int markerA = 0, markerB = 0;
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 1; column <= MapColumns; ++column) {
            const int code = testing::testEditor().level.grid(column, row);
            const CellPosition here{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
            if (isMarkerACode(code) && (++markerA, !(testing::testEditor().level.markerA == here)))
                fault << "marker A code off MarkerA; ";
            if (isMarkerBCode(code) && (++markerB, !(testing::testEditor().level.markerB == here)))
                fault << "marker B code off MarkerB; ";
            if (isDoubleHalf(code)) {
                const int partner =
                    testing::testEditor().level.grid(realColumn(column + (isLeftHalf(code) ? 1 : -1)), row);
                if (partner != partnerHalf(code))
                    fault << "half " << code << " at " << column << "," << row << " alone; ";
                if (row + 1 < MapRows && isDoubleHalf(testing::testEditor().level.grid(column, row + 1)))
                    fault << "halves stacked at " << column << "," << row << "; ";
            }
        }
        for (int real : {1, 32}) {
            const int code = testing::testEditor().level.grid(real, row);
            const int ghost = testing::testEditor().level.grid(ghostColumnOf(real), row);
            if (ghost != (isCopiedToGhost(code) ? code : 0))
                fault << "ghost of " << real << "," << row << " holds " << ghost << " for " << code << "; ";
        }
        if (testing::testEditor().level.grid(34, row) != 0) fault << "column 34 written; ";
    }
    for (int column = 0; column < GridColumns; ++column)
        if (testing::testEditor().level.grid(column, MapRows) != 0) fault << "row 30 written; ";
    if (markerA == 0 && testing::testEditor().level.markerA.present()) fault << "MarkerA names an empty cell; ";
    if (markerB == 0 && testing::testEditor().level.markerB.present()) fault << "MarkerB names an empty cell; ";
    if (markerA > 1 || markerB > 1) fault << markerA << " marker-A and " << markerB << " marker-B cells; ";
    if (!testing::testEditor().level.markerB.present() &&
        (testing::testEditor().level.levelNumbers[2] != 0 || testing::testEditor().level.levelNumbers[3] != 0))
        fault << "level numbers without marker B; ";
    const std::string text = fault.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
}

// A headless machine with synthetic banks, a reset level and the frame and view drawn.
class SyntheticViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An editor for the toolbar's selection, then a clean screen with
        // the synthetic pictures.
        machine = &startEditorScreen();
        openScreen();
        fillSyntheticBanks(testing::testEditor().banks);
        testing::testEditor().level = Level{};
        testing::testEditor().toolbar = {};
        drawFrameAndView();
    }

    // Places piece p at real array cell (column, row), shown at view cell
    // (vc, vr), or in the nearest view row the scroll range allows.
    void place(int p, int column, int row, int vc = 6, int vr = 4) {
        vr = std::clamp(vr, row - 20, row);
        showCellAt(column, row, vc, vr);
        testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(p - 1);
        placeInView(vc, vr);
    }
    // The map keeps its invariants and the screen equals a full redraw.
    void expectSound() {
        EXPECT_TRUE(mapInvariantsHold());
        EXPECT_TRUE(viewMatchesFullRedraw());
        EXPECT_TRUE(frameUntouched());
    }

    HeadlessBackend* machine = nullptr;
};

}  // namespace tessel::testing
