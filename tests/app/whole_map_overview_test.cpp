// The overview of the whole level on M: each cell sampled from the whole-map
// picture, the view framed, a click moving the view there, and the map view
// afterwards exactly a full redraw.
#include <gtest/gtest.h>

#include "map/view_origin.h"
#include "map/whole_map_picture.h"
#include "platform/screen.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "ui/whole_map_overview.h"

namespace tessel {
namespace {

using testing::HeadlessTest;
using testing::runScript;
using testing::samePage;

class WholeMapOverview : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Pieces far from the view at start-up, drawn as the editor would.
        Level& level = testing::testEditor().level;
        level.grid.setCellWithGhost(28, 25, 12);
        level.grid.setCellWithGhost(3, 20, 40);
        level.grid(20, 7) = 5;
        setMapViewClip();
        drawMapViewNow(testing::testEditor().banks, level, testing::testEditor().ViewOrigin);
        machine->moveTo(300, 100);
    }
};

TEST_F(WholeMapOverview, EveryCellIsSampledFromTheWholeMapPicture) {
    testing::testEditor().ViewOrigin = {-3, 12};
    drawWholeMapOverview(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    const Canvas whole = drawWholeMap(testing::testEditor().banks, testing::testEditor().level);
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 32; ++column) {
            const int x = OverviewLeft + OverviewCellSide * column + 1;
            const int y = OverviewTop + OverviewCellSide * row + 1;
            EXPECT_EQ(pixelAt(0, x, y), whole.at(1 + 17 * column + 6, 1 + 17 * row + 6)) << column << "," << row;
            const std::optional<OverviewCell> under = overviewCellAt(x, y);
            ASSERT_TRUE(under);
            EXPECT_EQ(under->column, column);
            EXPECT_EQ(under->row, row);
        }
    // The frame runs across the seam: map columns 29..31 and 0..14, rows 12..21.
    EXPECT_EQ(pixelAt(0, OverviewLeft + OverviewCellSide * 29 - 1, OverviewTop + OverviewCellSide * 15), 15);
    EXPECT_EQ(pixelAt(0, OverviewLeft + OverviewCellSide * 15, OverviewTop + OverviewCellSide * 15), 15);
    EXPECT_EQ(pixelAt(0, OverviewLeft + OverviewCellSide * 5, OverviewTop + OverviewCellSide * 12 - 1), 15);
    EXPECT_EQ(pixelAt(0, OverviewLeft + OverviewCellSide * 5, OverviewTop + OverviewCellSide * 22), 15);
    EXPECT_FALSE(overviewCellAt(OverviewLeft + 32 * OverviewCellSide, OverviewTop));
    EXPECT_FALSE(overviewCellAt(OverviewLeft, OverviewTop + 30 * OverviewCellSide));
}

// A click puts the cell in the view's middle, as near as the rows allow.
TEST_F(WholeMapOverview, AClickMovesTheViewAndTheMapViewIsAFullRedraw) {
    const struct {
        int column, row;
        int originColumn, originRow;
    } cases[] = {{20, 12, 11, 7}, {0, 0, -9, 0}, {31, 29, 22, 20}, {4, 24, -5, 19}};
    for (const auto& c : cases) {
        SetUp();
        const int x = OverviewLeft + OverviewCellSide * c.column + 2;
        const int y = OverviewTop + OverviewCellSide * c.row + 2;
        machine->key("m").wait(0.2).click(2 * x, y).wait(0.2).moveTo(300, 100).wait(0.1);
        runScript();
        EXPECT_EQ(testing::testEditor().ViewOrigin.column, c.originColumn) << c.column << "," << c.row;
        EXPECT_EQ(testing::testEditor().ViewOrigin.row, c.originRow) << c.column << "," << c.row;
        EXPECT_TRUE(testing::screenMatchesFullRedraw()) << c.column << "," << c.row;
    }
}

TEST_F(WholeMapOverview, ClosedWithoutAClickLeavesThePictureAsItWas) {
    const Page before = drawingPage();
    for (const char* close : {"\x1b", "m", "M"}) {
        SetUp();
        machine->key("M").wait(0.2).key(close).wait(0.2).moveTo(300, 100).wait(0.1);
        runScript();
        EXPECT_EQ(testing::testEditor().ViewOrigin.column, 0) << close;
        EXPECT_EQ(testing::testEditor().ViewOrigin.row, 0) << close;
        EXPECT_TRUE(samePage(before, drawingPage())) << close;
    }
}

}  // namespace
}  // namespace tessel
