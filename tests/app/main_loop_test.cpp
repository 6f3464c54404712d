// The editor's start-up and main loop, driven through the headless machine.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/editor.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "sheet/picture_sheet.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/page_checks.h"
#include "tests/support/scratch_folder.h"
#include "ui/pointer_state.h"
#include "ui/screen_positions.h"

namespace tessel {
namespace {

using testing::caseName;
using testing::HeadlessTest;
using testing::InFolder;
using testing::installHeadless;
using testing::samePage;
using testing::ScratchFolder;

// An editor that edits claims a recovery file at once: it runs in a folder of
// its own, with the sheet, so that runs never see each other's files.
struct EditorFolder {
    // The members are built before this body runs, so the relative name lands in the scratch
    // folder once `here` has entered it. Writing the sheet any earlier would put it in the folder
    // the tests were started from.
    EditorFolder() { testing::writeBytes("default.pcx", testing::readBytes(testing::sheetPath())); }
    ScratchFolder folder;
    // Must stay below `folder`: members are initialised in declaration order and this one needs
    // its path. Destruction runs the other way, so this one goes before the folder does.
    InFolder here{folder.path()};
};

TEST(StartUp, WithoutAMouseThePrintedMessageIsAllThereIs) {
    HeadlessBackend::Options options;
    options.pointerPresent = false;
    HeadlessBackend& machine = installHeadless(options);
    EXPECT_EQ(runEditor(), 1);
    EXPECT_TRUE(machine.inTextMode());
    ASSERT_EQ(machine.printedLines().size(), 1u);
    EXPECT_EQ(machine.printedLines()[0], "MOUSE IS REQUIRED");
    // No frame was ever presented, so the refusal comes before anything is drawn.
    EXPECT_EQ(machine.presentCount(), 0);
}

TEST(StartUp, AMissingPictureSheetIsNamedAndEndsWithStatusOne) {
    // A sheet found under any name but the plain relative one would still be found from the
    // scratch folder, and the missing case could not arise.
    if (!findPictureSheet().empty() && findPictureSheet() != "default.pcx") GTEST_SKIP() << "a sheet is installed";
    const ScratchFolder folder;
    InFolder here(folder.path());
    // Asked again from inside the empty folder: the first check lets "default.pcx" pass because it
    // may lie in the starting folder, which has now been left. Whatever is still found here comes
    // from elsewhere.
    if (!findPictureSheet().empty()) GTEST_SKIP() << "a sheet is installed";
    HeadlessBackend& machine = installHeadless();
    EXPECT_EQ(runEditor(), 1);
    // An ASSERT, since the next line indexes the first element and an empty list would be read out
    // of bounds.
    ASSERT_FALSE(machine.printedLines().empty());
    EXPECT_NE(machine.printedLines()[0].find("default.pcx"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("default.pcx")) << "the editor must never create an empty sheet";
}

TEST(StartUp, ADamagedPictureSheetIsReportedWithTheFileName) {
    const ScratchFolder folder;
    InFolder here(folder.path());
    testing::writeBytes("default.pcx", std::string(128, '\0') + static_cast<char>(200));  // a byte that is no colour
    HeadlessBackend& machine = installHeadless();
    EXPECT_EQ(runEditor(), 1);
    ASSERT_FALSE(machine.printedLines().empty());
    EXPECT_NE(machine.printedLines()[0].find("default.pcx"), std::string::npos);
}

TEST(StartUp, TheTitleBoxWaitsThenTheLoopPlacesPieces) {
    const EditorFolder folder;
    HeadlessBackend& machine = installHeadless();
    // The whole session is queued before the editor runs: Return dismisses the title box, then the
    // click falls on column 3, row 6 of the view, not of the map.
    machine.wait(0.5).key("\r").wait(0.3).click(viewCellPoint(3, 6)).wait(0.3);
    ViewOriginState view;
    // Nothing in the script closes the editor, so the run can only end by ScriptEnded when the
    // steps are used up. The view is kept because the clicked cell has to be translated into a map
    // cell afterwards.
    EXPECT_THROW(testing::runEditorKeepingView(machine, view), ScriptEnded);
    const ArrayCell cell = viewCellToMapCell(view, 3, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3) << "the start-up selection is piece 3";
}

TEST(StartUp, AStartJustBeforeMidnightStillReachesTheLoop) {
    HeadlessBackend::Options options;
    // A day has 86400 seconds, so the clock starts 0.02 seconds before midnight and the first wait
    // of 0.5 carries it across while the title box is up.
    options.startSeconds = 86400.0 - 0.02;
    const EditorFolder folder;
    HeadlessBackend& machine = installHeadless(options);
    machine.wait(0.5).key("\x1b").wait(0.3).click(viewCellPoint(0, 5)).wait(0.2);
    ViewOriginState view;
    EXPECT_THROW(testing::runEditorKeepingView(machine, view), ScriptEnded);
    const ArrayCell cell = viewCellToMapCell(view, 0, 5);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3);
}

TEST(StartUp, ClosingTheWindowEndsLikeExitEditor) {
    // This run places no piece, so it claims no recovery file and does without an EditorFolder.
    HeadlessBackend& machine = installHeadless();
    machine.wait(0.5).key("\r").wait(0.2).requestClose().wait(0.2);
    EXPECT_EQ(runEditor(), 0);
    ASSERT_FALSE(machine.printedLines().empty());
    EXPECT_EQ(machine.printedLines().back(), "FOR MORE FUN VISIT MY OWN PAGE");
}

// Whatever fails inside the loop ends in the one error box, then the text
// screen and status 1; memory running out is error 7 like any other.
TEST(StartUp, AnErrorInTheLoopShowsTheBoxThenEndsWithStatusOne) {
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* printed;
    } cases[] = {
        {"a service error", [] { raiseError(5, "a put outside the clip"); }, "a put outside the clip"},
        {"memory running out", [] { throw std::bad_alloc(); }, "out of memory"},
    };
    for (const auto& c : cases) {
        HeadlessBackend& machine = installHeadless();
        // The first Return closes the title box and the second answers the error box. If the box
        // did not wait, runEditor would return with that second key still unplayed, which
        // scriptDone() would show.
        machine.wait(0.5).key("\r").wait(0.3).call(c.fail).wait(0.5).key("\r").wait(0.5);
        EXPECT_EQ(runEditor(), 1) << c.name;
        EXPECT_TRUE(machine.inTextMode()) << c.name;
        EXPECT_EQ(machine.printedLines(), std::vector<std::string>{c.printed}) << c.name;
        EXPECT_TRUE(machine.scriptDone()) << c.name << ": the box waited for its key";
    }
}

// Single passes of the loop on the editor's start-up screen.
class MainLoopPass : public HeadlessTest {
protected:
    // The long wait keeps the script from running out while passes are made; a finished script
    // throws ScriptEnded out of the loop.
    void pointerAt(int x, int y) { machine->moveTo(x, y).wait(1000); }
};

// One pass from a given view origin with the pointer at x, y, followed by the origin and cursor
// shape expected afterwards. Shape 0 stands for no edge, and then cursorChanged must be 0 as well.
struct EdgeCase {
    const char* name;
    int startColumn, startRow;
    int x, y;
    int column, row;
    int shape;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class EdgeScrolling : public MainLoopPass, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeScrolling, MovesTheViewAndShowsTheArrow) {
    const EdgeCase& c = GetParam();
    // The casts are required: brace initialisation refuses to narrow an int to 16 bits.
    testing::testEditor().ViewOrigin = {static_cast<std::int16_t>(c.startColumn),
                                        static_cast<std::int16_t>(c.startRow)};
    pointerAt(c.x, c.y);
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, c.column);
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, c.row);
    EXPECT_EQ(mouseCursorShape(), c.shape);
    EXPECT_EQ(testing::testEditor().pointer.cursorChanged, c.shape == 0 ? 0 : 1);
}

// Columns wrap over a span of 32: from -17 one step left is -18, and -18 + 32 = 14; from 31 one
// step right is 32, which becomes 0. Rows stop at 0 and 20 instead, yet the arrow still shows
// there. The points also pin the margins: x = 3 counts as the left edge and 4 does not, 631 counts
// as the right edge and 630 does not. A corner moves both coordinates in one pass.
INSTANTIATE_TEST_SUITE_P(Edges, EdgeScrolling,
                         ::testing::Values(EdgeCase{"LeftWrapsFromMinus17To14", -17, 5, 0, 100, 14, 5, 3},
                                           EdgeCase{"RightWrapsFrom31To0", 31, 5, 639, 100, 0, 5, 4},
                                           EdgeCase{"LeftTopCorner", 3, 5, 2, 1, 2, 4, 5},
                                           EdgeCase{"LeftBottomCorner", 3, 5, 3, 197, 2, 6, 6},
                                           EdgeCase{"RightTopCorner", 3, 5, 631, 0, 4, 4, 7},
                                           EdgeCase{"RightBottomCorner", 3, 5, 635, 199, 4, 6, 8},
                                           EdgeCase{"TopClampsAtRow0", 3, 0, 300, 2, 3, 0, 1},
                                           EdgeCase{"BottomClampsAtRow20", 3, 20, 300, 196, 3, 20, 2},
                                           EdgeCase{"TopMovesUp", 3, 7, 4, 0, 3, 6, 1},
                                           EdgeCase{"BottomMovesDown", 3, 7, 630, 195, 3, 8, 2},
                                           EdgeCase{"NoEdgeInTheMiddle", 3, 7, 300, 100, 3, 7, 0}),
                         caseName);

// A change made behind the view's back shows only when the view is redrawn.
TEST_F(MainLoopPass, TopEdgeAtRowZeroDoesNotRedrawButSideEdgesAlwaysDo) {
    const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, 5, 3);
    // Written straight into the grid, so the drawn page still shows the old cell when it is copied
    // below.
    testing::testEditor().level.grid(cell.column, cell.row) = 30;
    const Page before = drawingPage();
    pointerAt(300, 0);
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, 0);
    EXPECT_TRUE(samePage(before, drawingPage())) << "the top edge at row 0 must not redraw";

    // The pointer is warped directly because a scripted move would queue behind the long wait that
    // pointerAt left pending.
    machine->warpPointer(0, 100);
    mainLoopPass(testing::testEditor());  // left edge: column 0 -> -1, always redrawn
    mainLoopPass(testing::testEditor());  // and again
    // Two passes left took the column from 0 to -2, so two passes right bring it back to 0. Only
    // at the starting origin does a differing page prove that the changed cell was drawn; at
    // another column the picture could differ anyway.
    machine->warpPointer(639, 100);
    mainLoopPass(testing::testEditor());
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, 0);
    EXPECT_NE(drawingPage(), before) << "the redraw shows the cell written behind its back";
}

TEST_F(MainLoopPass, CustomCursorOffKeepsTheArrowAtTheEdges) {
    // Switched off before the reset, which leaves the shape at -1. The pass at the left edge must
    // then keep that shape, although cursorChanged is still set.
    testing::testEditor().pointer.customCursor = 0;
    mouseReset();
    pointerAt(0, 100);
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(mouseCursorShape(), -1);
    EXPECT_EQ(testing::testEditor().pointer.cursorChanged, 1);
}

TEST_F(MainLoopPass, AfterAToolbarClickThePointerGoesBackWhereTheClickWas) {
    const auto [x, y] = slotPoint(12);
    // The press is on slot 12 but the release is at 500, 120. Without the move in between, the
    // pointer would be at the click point anyway and the check would prove nothing.
    machine->moveTo(x, y).buttons(true, false).wait(0.2).moveTo(500, 120).wait(0.2).buttons(false, false).wait(1000);
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(testing::testEditor().level.levelNumbers[1], 1);
    EXPECT_EQ(machine->pointer().x, x);
    EXPECT_EQ(machine->pointer().y, y);
}

TEST_F(MainLoopPass, BothButtonsOnTheToolbarActOnceAsTheLeftButton) {
    machine->moveTo(slotPoint(12)).buttons(true, true).wait(0.3).buttons(false, false).wait(1000);
    mainLoopPass(testing::testEditor());
    EXPECT_EQ(testing::testEditor().level.levelNumbers[1], 1) << "one left-button step, not a step up and a step down";
}

TEST_F(MainLoopPass, BothButtonsInTheMapPlaceAndPaint) {
    // The buttons are never released, so both are still down throughout the pass.
    machine->moveTo(viewCellPoint(4, 6)).buttons(true, true).wait(1000);
    mainLoopPass(testing::testEditor());
    const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, 4, 6);
    // Placing alone would leave the start-up piece, 3. Finding 25 shows the order: with the brush
    // first, the placed piece would have been the one to remain.
    EXPECT_EQ(testing::testEditor().level.grid(cell.column, cell.row), 25)
        << "placing runs first, then the wall brush paints over it";
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

// A default.pcx that is there but is no file is named with what it is.
TEST(StartUp, APictureSheetThatIsNoFileIsReportedWithWhatWasFound) {
    if (!findPictureSheet().empty() && findPictureSheet() != "default.pcx") GTEST_SKIP() << "a sheet is installed";
    // The pipe has no writer, so an ordinary blocking open for reading would hang the test; the
    // kind must be found out before opening. The device is reached through a link, so the report
    // describes the target, while the last link points to itself and has no target to describe.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* what;
    } cases[] = {
        {"a folder", [] { std::filesystem::create_directory("default.pcx"); }, "is a folder"},
        {"a named pipe", [] { ::mkfifo("default.pcx", 0644); }, "is a named pipe"},
        {"a link to a device", [] { std::filesystem::create_symlink("/dev/null", "default.pcx"); }, "is a device"},
        {"a loop of links", [] { std::filesystem::create_symlink("default.pcx", "default.pcx"); },
         "is a loop of links"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, because the entry made by the one before would occupy the
        // name default.pcx.
        const ScratchFolder folder;
        InFolder here(folder.path());
        c.make();
        HeadlessBackend& machine = installHeadless();
        EXPECT_EQ(runEditor(), 1) << c.name;
        ASSERT_EQ(machine.printedLines().size(), 1u) << c.name;
        // For the first case the line must contain "default.pcx is a folder, not a picture file".
        EXPECT_NE(machine.printedLines()[0].find(std::string("default.pcx ") + c.what + ", not a picture file"),
                  std::string::npos)
            << c.name << ": " << machine.printedLines()[0];
    }
}

}  // namespace
}  // namespace tessel
