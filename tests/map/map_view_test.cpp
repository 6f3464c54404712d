/*
 * Draws the map view on the headless screen and compares it pixel by pixel with a page built
 * separately. Most tests set the shared test editor's level and ViewOrigin, build the expected
 * page from emptyViewOracle, add pictures with applyPut and count the mismatches with
 * differingPixels. Where the expected page is copied before the redraw, stray pixels outside the
 * view count as mismatches too. The last tests cover the timed redraw, its wait across midnight,
 * and the real image sheet, where only the area outside the view is compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map/map_view.h"
#include "platform/machine.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"

namespace tessel::testing {
namespace {

// The view of an empty map worked out pixel by pixel from the geometry alone:
// dotted grid lines in attribute 7, dotted marker lines in attribute 4 over them.
Page emptyViewOracle(int originColumn, int originRow) {
    // Starts from a copy of the current page, so everything outside the view is expected to stay
    // as it is at this moment. Called after a redraw, as in the grid line test, the copy already
    // holds any stray pixel, which is why that test also checks frameUntouched.
    Page page = drawingPage();
    auto set = [&](int x, int y, int colour) {
        page[static_cast<std::size_t>(y * ScreenWidth + x)] = static_cast<std::uint8_t>(colour);
    };
    for (int y = MapViewTop; y <= MapViewBottom; ++y)
        for (int x = MapViewLeft; x <= MapViewRight; ++x) set(x, y, 0);
    for (int k = 0; k <= 18; ++k)
        for (int y = 27; y <= 197; y += 2) set(7 + 17 * k, y, 7);
    // The bound 314 adds no dot: from 7 in steps of 2 the last one is at 313, on the rightmost
    // vertical line, 7 + 17 * 18.
    for (int j = 0; j <= 10; ++j)
        for (int x = 7; x <= 314; x += 2) set(x, 27 + 17 * j, 7);
    for (int vc = 0; vc < 18; ++vc) {
        const int c = originColumn + vc;
        // Column 0 is marked on its left edge and column 31 on its right, which is the same line
        // when the two stand side by side. So c needs no wrapping: with origin 31, view cell 0
        // gives 24, and column 32 in view cell 1 would give 7 + 17 = 24 as well.
        const int seamX = c == 0 ? 7 + 17 * vc : c == 31 ? 24 + 17 * vc : -1;
        if (seamX >= 0)
            for (int y = 27; y <= 197; y += 2) set(seamX, y, 4);
    }
    for (int vr = 0; vr < 10; ++vr) {
        const int r = originRow + vr;
        // The band runs from the top edge of row 4 to the bottom edge of row 25. With origin row
        // 20, row 25 is view row 5, so its line is at 44 + 17 * 5 = 129.
        const int bandY = r == 4 ? 27 + 17 * vr : r == 25 ? 44 + 17 * vr : -1;
        if (bandY >= 0)
            for (int x = 7; x <= 313; x += 2) set(x, bandY, 4);
    }
    return page;
}

// Applies a put to an oracle page, keeping to the map view.
void applyPut(Page& page, int x, int y, const ImageBank& bank, int slot, bool xorMode) {
    const Block& b = bank.slot(slot);
    for (int j = 0; j < b.height; ++j)
        for (int i = 0; i < b.width; ++i) {
            // Clips each pixel rather than the whole image, so a picture that overhangs the view
            // still shows its inner part.
            if (!inMapView(x + i, y + j)) continue;
            auto& p = page[static_cast<std::size_t>((y + j) * ScreenWidth + x + i)];
            // XOR works on what is already there, grid dots included: image attribute 7 over a dot
            // of 7 leaves 0. A plain put replaces the pixel, so the order of puts matters.
            p = static_cast<std::uint8_t>(xorMode ? (p ^ b.at(i, j)) : b.at(i, j));
        }
}

int differingPixels(const Page& expected) {
    // Counts over the whole screen, not just the view; each unequal pixel adds 1.
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            n += expected[static_cast<std::size_t>(y * ScreenWidth + x)] != pixelAt(0, x, y);
    return n;
}

using MapViewTest = SyntheticViewTest;

TEST_F(MapViewTest, GridSeamAndBandLinesStandWhereTheGeometrySays) {
    struct Origin {
        int column, row;
        const char* what;
    };
    // The origins run from -17, where column 0 is the last one in view, to 31, where column 31 is
    // the first. Between them both marker lines appear at the view's edges as well as inside it.
    const Origin origins[] = {
        {-17, 0, "seam at x 296, band of row 4 at y 95"},
        {14, 20, "seam at x 313, band of row 25 at y 129"},
        {0, 4, "seam at x 7, band along the top row"},
        {31, 5, "seam at x 24, no band"},
        {1, 8, "no seam, no band"},
        {13, 16, "no seam, band along the bottom"},
        {-1, 10, "seam at x 24"},
    };
    for (const Origin& o : origins) {
        showViewAt(o.column, o.row);
        EXPECT_EQ(differingPixels(emptyViewOracle(o.column, o.row)), 0) << o.what;
    }
    EXPECT_TRUE(frameUntouched());
}

TEST_F(MapViewTest, SeamAndBandPositionsOfTheEdgeCases) {
    showViewAt(-17, 0);
    // Row 29 is the first dot below the top grid line, so only a vertical line can colour it. In
    // the same way x 9 lies between the first two vertical lines and shows only horizontal ones.
    EXPECT_EQ(pixelAt(0, 296, 29), 4);
    EXPECT_EQ(pixelAt(0, 9, 95), 4);
    showViewAt(14, 20);
    EXPECT_EQ(pixelAt(0, 313, 29), 4);
    EXPECT_EQ(pixelAt(0, 9, 129), 4);
    // From these origins the view ends at column 30 at most (13 + 17), so neither 0 nor 31 is in
    // sight and all 19 vertical lines must keep attribute 7.
    for (int column = 1; column <= 13; ++column) {
        showViewAt(column, 6);
        for (int k = 0; k <= 18; ++k) ASSERT_EQ(pixelAt(0, 7 + 17 * k, 29), 7) << column;
    }
}

struct Put {
    const ImageBank* bank;
    int slot, dx, dy;
    bool xorMode;
};

struct CellPictureCase {
    int code;
    std::vector<Put> puts;  // relative to the cell's picture position
};

// Puts are listed in drawing order. The two-part codes XOR an upper image 15 pixels above the
// cell, then put the lower one plainly. An empty list means the code must leave the empty view
// unchanged.
std::vector<CellPictureCase> cellPictureCases() {
    return {
        {-5,
         {{&testing::testEditor().banks.tallImages, 0, 0, -15, true},
          {&testing::testEditor().banks.tallImages, 2, 0, 0, false}}},
        {98,
         {{&testing::testEditor().banks.tallImages, 1, 0, -15, true},
          {&testing::testEditor().banks.tallImages, 3, 0, 0, false}}},
        {99,
         {{&testing::testEditor().banks.tallImages, 4, 0, -15, true},
          {&testing::testEditor().banks.tallImages, 6, 0, 0, false}}},
        {-6,
         {{&testing::testEditor().banks.tallImages, 5, 0, -15, true},
          {&testing::testEditor().banks.tallImages, 7, 0, 0, false}}},
        {2, {{&testing::testEditor().banks.itemImages, 1, 0, 0, true}}},
        {-8,
         {{&testing::testEditor().banks.itemImages, 0, 6, 8, true},
          {&testing::testEditor().banks.tileImages, 4, -4, -3, true}}},
        {-1, {{&testing::testEditor().banks.markerImages, 0, 0, 0, true}}},
        {-3, {{&testing::testEditor().banks.markerImages, 1, 0, 0, true}}},
        {-4, {{&testing::testEditor().banks.markerImages, 2, 0, 0, true}}},
        {-2, {{&testing::testEditor().banks.markerImages, 3, 0, 0, true}}},
        {3, {{&testing::testEditor().banks.tileImages, 3, 0, 0, true}}},
        {4, {{&testing::testEditor().banks.tileImages, 4, 0, 0, true}}},
        {25, {{&testing::testEditor().banks.tileImages, 25, 0, 0, true}}},
        {64, {{&testing::testEditor().banks.tileImages, 64, 0, 0, true}}},
        {0, {}},
        {-7, {}},
        // Codes only a hand-made file can hold show the "?" glyph.
        {1, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {65, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {97, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {100, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {32767, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {-9, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
        {-32768, {{&testing::testEditor().banks.glyphImages, 41, 4, 4, true}}},
    };
}

TEST_F(MapViewTest, EachCodeShowsItsPicturesWithTheirModesAndOffsets) {
    // View cells in the middle, at the top-left corner (where the -8 overhang
    // would leave the view) and at the bottom-right corner.
    const std::pair<int, int> places[] = {{5, 4}, {0, 0}, {17, 9}};
    for (const CellPictureCase& c : cellPictureCases()) {
        for (auto [vc, vr] : places) {
            testing::testEditor().level = Level{};
            testing::testEditor().ViewOrigin = {0, 10};
            // The grid stores map column 0 at index 1, because index 0 is a ghost column; rows
            // have no such shift.
            testing::testEditor().level.grid(vc + 1, 10 + vr) = static_cast<CellCode>(c.code);
            // Taken before the redraw, so that a picture spilling over the view's edge shows up as
            // a difference.
            Page expected = emptyViewOracle(0, 10);
            drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
            for (const Put& p : c.puts) {
                if (p.dy == -15 && vr == 0) continue;  // no upper image in the first row
                applyPut(expected, cellX(vc) + p.dx, cellY(vr) + p.dy, *p.bank, p.slot, p.xorMode);
            }
            EXPECT_EQ(differingPixels(expected), 0) << "code " << c.code << " at view cell " << vc << "," << vr;
        }
    }
    EXPECT_TRUE(frameUntouched());
}

TEST_F(MapViewTest, AHalfJustBelowTheWindowShowsOnlyItsUpperImageInTheLastRow) {
    for (int code : {99, -6, -5, 98}) {
        testing::testEditor().level = Level{};
        testing::testEditor().ViewOrigin = {3, 12};
        // With origin row 12 the last visible row is 21, so row 22 is just out of sight. Its upper
        // image starts 15 pixels higher, inside the last row, and is the only put expected.
        testing::testEditor().level.grid(3 + 7 + 1, 22) = static_cast<CellCode>(code);  // view cell (7, 10)
        Page expected = emptyViewOracle(3, 12);
        applyPut(expected, cellX(7), cellY(10) - 15, testing::testEditor().banks.tallImages, upperImageSlot(code),
                 true);
        drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
        EXPECT_EQ(differingPixels(expected), 0) << code;
    }
}

TEST_F(MapViewTest, UpperImagesCombineWithTheCellAboveByXor) {
    testing::testEditor().ViewOrigin = {0, 5};
    testing::testEditor().level.grid(3, 8) = 30;  // view cell (2, 3)
    testing::testEditor().level.grid(3, 9) = -5;  // the half below it
    testing::testEditor().level.grid(4, 9) = 98;
    Page expected = emptyViewOracle(0, 5);
    // The tile goes first and the upper image of the half below is XORed over it, so both must
    // show combined. The code 98 beside it has an empty cell above and combines with the
    // background alone.
    applyPut(expected, cellX(2), cellY(3), testing::testEditor().banks.tileImages, 30, true);
    applyPut(expected, cellX(2), cellY(4) - 15, testing::testEditor().banks.tallImages, 0, true);
    applyPut(expected, cellX(2), cellY(4), testing::testEditor().banks.tallImages, 2, false);
    applyPut(expected, cellX(3), cellY(4) - 15, testing::testEditor().banks.tallImages, 1, true);
    applyPut(expected, cellX(3), cellY(4), testing::testEditor().banks.tallImages, 3, false);
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    EXPECT_EQ(differingPixels(expected), 0);
}

TEST_F(MapViewTest, TheWindowWrapsAndTheGhostColumnsNeverShow) {
    testing::testEditor().level.grid(16, 6) = 20;  // map column 15
    testing::testEditor().level.grid(1, 6) = 21;   // map column 0
    // Columns -17 to 0 are in view. Column -1 must wrap to 31, index 32; without wrapping it would
    // land on index 0 and show tile 22.
    testing::testEditor().level.grid(0, 6) = 22;   // ghost columns: never shown
    testing::testEditor().level.grid(33, 7) = 23;
    testing::testEditor().ViewOrigin = {-17, 0};
    Page expected = emptyViewOracle(-17, 0);
    applyPut(expected, cellX(0), cellY(6), testing::testEditor().banks.tileImages, 20, true);
    applyPut(expected, cellX(17), cellY(6), testing::testEditor().banks.tileImages, 21, true);
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    EXPECT_EQ(differingPixels(expected), 0);
}

TEST_F(MapViewTest, TheRedrawLastsUntilTheClockTicks) {
    const double t = secondsNow();
    drawMapView(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    EXPECT_NE(secondsNow(), t);
    // The redraw must leave the clip on the map view; one left and one bottom edge are sampled.
    EXPECT_EQ(currentClip().x1, MapViewLeft);
    EXPECT_EQ(currentClip().y2, MapViewBottom);
}

TEST(MapViewAtMidnight, ARedrawStartedJustBeforeMidnightStillEnds) {
    HeadlessBackend::Options options;
    // Two milliseconds are 200 poll steps of 0.00001, enough for the setup to finish before
    // midnight. The seconds then start again from 0, so a wait for a larger value than the
    // starting one would last almost a day.
    options.startSeconds = 86400.0 - 0.002;
    options.pollStep = 0.00001;
    installHeadless(options);
    openScreen();
    ImageBanks banks;
    fillSyntheticBanks(banks);
    setMapViewClip();
    // Makes sure that the setup has not already crossed midnight, which would let the test pass
    // without trying the wrap.
    ASSERT_GT(secondsNow(), 86399.0);
    drawMapView(banks, Level{}, ViewOriginState{});
    EXPECT_LT(secondsNow(), 1.0);  // the clock went round and the wait ended
}

TEST(MapViewOnTheRealSheet, DrawsEveryPieceWithoutLeavingTheView) {
    startEditorScreen();
    // Copied before any map drawing, as the reference for everything outside the view.
    const Page toolbar = drawingPage();
    for (int code = -10; code <= 101; ++code) {
        // Spreads 112 codes over indexes 1 to 32 of every second row from 5 to 11, leaving a free
        // row between them for upper images. Code 98 goes to column 1 + 108 % 32 = 13 and row 5 +
        // 3 * 2 = 11.
        testing::testEditor().level.grid(1 + (code + 10) % 32, 5 + (code + 10) / 32 * 2) = static_cast<CellCode>(code);
    }
    // Origins 0 and 14 together bring all 32 columns into view; -17 and 31 add the wrapped views.
    // Origin row 5 keeps all four filled rows visible.
    for (int origin : {-17, 0, 14, 31}) {
        testing::testEditor().ViewOrigin = {static_cast<std::int16_t>(origin), 5};
        drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                if (inMapView(x, y)) continue;
                ASSERT_EQ(pixelAt(0, x, y), toolbar[static_cast<std::size_t>(y * ScreenWidth + x)]) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace tessel::testing
