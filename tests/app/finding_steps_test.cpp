// F3 in the editor: the checker's findings one after another, in the
// checker's order and round again, the view moved so each finding's cell
// shows, the finding said on the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/finding_steps.h"
#include "app/level_findings.h"
#include "app/status_message.h"
#include "map/view_origin.h"
#include "platform/key_codes.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"

namespace tessel {
namespace {

using testing::HeadlessTest;
using testing::runScript;

using Cell = LevelFinding::Cell;

// Which map cells the origin shows.
bool shows(ViewOriginState origin, Cell cell) {
    bool found = false;
    for (int vc = 0; vc < ViewColumns; ++vc)
        for (int vr = 0; vr < ViewRows; ++vr) {
            const ArrayCell a = viewCellToMapCell(origin, vc, vr);
            found = found || (a.column - 1 == cell.column && a.row == cell.row);
        }
    return found;
}

TEST(ViewOriginShowing, EveryCellFromEveryRowAndSomeColumnsShowsInsideScrollingsRanges) {
    for (const ViewOriginState from :
         {ViewOriginState{0, 0}, ViewOriginState{-17, 20}, ViewOriginState{31, 7}, ViewOriginState{14, 0}})
        for (int column = 0; column < 32; ++column)
            for (int row = 0; row < 30; ++row) {
                const ViewOriginState to = viewOriginShowing({column, row}, from);
                EXPECT_TRUE(shows(to, {column, row}))
                    << column << "," << row << " from " << from.column << "," << from.row;
                EXPECT_GE(to.column, -17);
                EXPECT_LE(to.column, 31);
                EXPECT_GE(to.row, 0);
                EXPECT_LE(to.row, 20);
                if (shows(from, {column, row})) {
                    EXPECT_EQ(to.column, from.column) << "a cell in view keeps the view";
                    EXPECT_EQ(to.row, from.row);
                }
            }
}

class FindingSteps : public HeadlessTest {
protected:
    void pressF3() {
        // The pointer away from the edges, which would scroll the view.
        machine->moveTo(300, 100).key(KeyPress{scanCodeKey(ScanCode::F1 + 2)}).wait(0.1);
        runScript();
    }
};

// Codes the editor never writes in three far-apart cells, and a level
// number the toolbar never gives (a finding without a cell).
TEST_F(FindingSteps, StepsInTheCheckersOrderAndWrapsRound) {
    Level& level = testing::testEditor().level;
    level.grid(30, 27) = 1;
    level.grid(5, 2) = 1;
    level.grid(20, 14) = 1;
    level.levelNumbers[4] = 7;
    rewriteLevelNumber(testing::testEditor().banks, testing::testEditor().level, 4);
    setMapViewClip();
    drawMapViewNow(testing::testEditor().banks, level, testing::testEditor().ViewOrigin);
    const std::vector<LevelFinding> findings = levelFindings(level);
    ASSERT_EQ(findings.size(), 4u);

    std::vector<std::string> said;
    for (std::size_t step = 0; step < 2 * findings.size() + 1; ++step) {
        const ViewOriginState before = testing::testEditor().ViewOrigin;
        pressF3();
        const LevelFinding& expected = findings[step % findings.size()];
        said.push_back(statusMessage());
        EXPECT_EQ(statusMessage(), std::to_string(step % findings.size() + 1) + "/4 " + expected.text) << step;
        if (expected.cell) {
            EXPECT_TRUE(shows(testing::testEditor().ViewOrigin, *expected.cell)) << step;
        } else {
            EXPECT_EQ(testing::testEditor().ViewOrigin.column, before.column)
                << "a finding without a cell leaves the view";
            EXPECT_EQ(testing::testEditor().ViewOrigin.row, before.row);
        }
        EXPECT_TRUE(testing::screenMatchesFullRedraw()) << step;
    }
    EXPECT_EQ(said[0], said[4]) << "after the last, the first again";
}

TEST_F(FindingSteps, AnEmptyLevelSaysSoAndKeepsTheView) {
    pressF3();
    EXPECT_EQ(statusMessage(), "NO FINDINGS");
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, 0);
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, 0);
}

}  // namespace
}  // namespace tessel
