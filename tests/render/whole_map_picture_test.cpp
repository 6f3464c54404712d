// The whole-map picture against the editor's own map view: for random maps
// and view origins, every pixel that both show is the same.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "map/whole_map_picture.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_checks.h"

namespace tessel {
namespace {

using testing::HeadlessTest;

constexpr int Pitch = 17;
constexpr int MapPixelWidth = Pitch * MapColumns;  // where the picture wraps

// Every code the editor writes, and a few only hand-made files hold.
const std::vector<CellCode> Codes = [] {
    std::vector<CellCode> codes{0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -2, -3, -4, 2, 99, -6, -5, 98, 70, 100, -9, -7};
    for (int code = 3; code <= 64; ++code) codes.push_back(static_cast<CellCode>(code));
    return codes;
}();

void fillRandomMap(std::mt19937& random) {
    testing::testEditor().level.grid.clear();
    std::uniform_int_distribution<std::size_t> pick(0, Codes.size() - 1);
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column <= MapColumns + 1; ++column)
            testing::testEditor().level.grid(column, row) = Codes[pick(random)];
    // The one picture that reaches past its cell, twice, anywhere.
    std::uniform_int_distribution<int> column(1, MapColumns), row(0, MapRows - 1);
    for (int k = 0; k < 2; ++k) testing::testEditor().level.grid(column(random), row(random)) = -8;
}

// The second picture of code -8 reaches 4 pixels left and 3 up across the
// grid; a view and the picture cut it at different edges (and the view's
// band lines, drawn again for each column, cover it in a column the view
// does not have), so its rectangle is left out here: the golden picture
// covers it.
bool underReachingPicture(const std::vector<std::pair<int, int>>& reachingCells, int mapX, int mapY) {
    const Block& reach = testing::testEditor().banks.tileImages.slot(4);
    for (const auto& [column, row] : reachingCells) {
        const int left = Pitch * (column - 1) + 1 - 4, top = Pitch * row + 1 - 3;
        const int dx = ((mapX - left) % MapPixelWidth + MapPixelWidth) % MapPixelWidth;
        if (dx < reach.width && mapY >= top && mapY < top + reach.height) return true;
    }
    return false;
}

class WholeMapPictureTest : public HeadlessTest {};

TEST_F(WholeMapPictureTest, HasTheSizeOfThirtyTwoByThirtyCells) {
    const Canvas picture = drawWholeMap(testing::testEditor().banks, testing::testEditor().level);
    EXPECT_EQ(picture.width(), 545);
    EXPECT_EQ(picture.height(), 511);
}

TEST_F(WholeMapPictureTest, LeavesTheDrawingPageAndItsClipAlone) {
    const Page before = drawingPage();
    const ClipRect clip = currentClip();
    (void)drawWholeMap(testing::testEditor().banks, testing::testEditor().level);
    EXPECT_EQ(drawingPage(), before);
    const ClipRect after = currentClip();
    EXPECT_EQ(std::tie(after.x1, after.y1, after.x2, after.y2), std::tie(clip.x1, clip.y1, clip.x2, clip.y2));
}

TEST_F(WholeMapPictureTest, EqualsTheMapViewWhereTheyOverlap) {
    std::mt19937 random(1414);
    std::uniform_int_distribution<int> originColumn(-17, 31), originRow(0, 20);
    for (int map = 0; map < 6; ++map) {
        fillRandomMap(random);
        const Canvas picture = drawWholeMap(testing::testEditor().banks, testing::testEditor().level);
        std::vector<std::pair<int, int>> reachingCells;
        for (int row = 0; row < MapRows; ++row)
            for (int column = 1; column <= MapColumns; ++column)
                if (testing::testEditor().level.grid(column, row) == -8) reachingCells.emplace_back(column, row);
        for (int view = 0; view < 8; ++view) {
            // Even origins first: there the dotted lines start on the same phase.
            testing::testEditor().ViewOrigin.column = static_cast<std::int16_t>(view == 0   ? -16
                                                                                : view == 1 ? 14
                                                                                            : originColumn(random));
            testing::testEditor().ViewOrigin.row = static_cast<std::int16_t>(view == 0   ? 0
                                                                             : view == 1 ? 20
                                                                                         : originRow(random));
            drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
            // The dotted lines run from the view's edge, so their dots fall on the
            // picture's dots only when the origin is even in that direction.
            const bool linesInPhase =
                testing::testEditor().ViewOrigin.column % 2 == 0 && testing::testEditor().ViewOrigin.row % 2 == 0;
            int compared = 0;
            for (int vc = 0; vc < ViewColumns; ++vc)
                for (int vr = 0; vr < ViewRows; ++vr) {
                    const int mapColumn = realColumn(testing::testEditor().ViewOrigin.column + vc + 1) - 1;
                    const int mapRow = testing::testEditor().ViewOrigin.row + vr;
                    const int lastX = vc == ViewColumns - 1 ? Pitch : Pitch - 1;
                    const int lastY = vr == ViewRows - 1 ? Pitch : Pitch - 1;
                    for (int dy = 0; dy <= lastY; ++dy)
                        for (int dx = 0; dx <= lastX; ++dx) {
                            const bool onLine = dx == 0 || dy == 0 || dx == Pitch || dy == Pitch;
                            if (onLine && !linesInPhase) continue;
                            const int mapX = Pitch * mapColumn + dx, mapY = Pitch * mapRow + dy;
                            if (underReachingPicture(reachingCells, mapX, mapY)) continue;
                            const int x = 7 + Pitch * vc + dx, y = 27 + Pitch * vr + dy;
                            ASSERT_EQ(pixelAt(0, x, y), picture.at(mapX, mapY))
                                << "map " << map << ", view origin (" << testing::testEditor().ViewOrigin.column << ","
                                << testing::testEditor().ViewOrigin.row << "), view pixel (" << x << "," << y
                                << "), picture pixel (" << mapX << "," << mapY << ")"
                                << " (page saved as " << testing::savePagePng(drawingPage(), "whole-map-overlap")
                                << ")";
                            ++compared;
                        }
                }
            EXPECT_GT(compared, 18 * 10 * 15 * 15 - 2 * 10 * 14) << "almost the whole view is compared";
        }
    }
}

}  // namespace
}  // namespace tessel
