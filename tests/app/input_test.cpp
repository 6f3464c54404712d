// Moving and drawing as on a desktop: the arrow keys, Home and the wheel move
// the view as edge scrolling does; the wheel over the palette scrolls it;
// fast drags leave no gaps; the pointer outside the window scrolls only with
// a button held; Escape closes the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/drag_trail.h"
#include "app/edge_scrolling.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "platform/key_codes.h"
#include "platform/wheel.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "ui/toolbar_state.h"

namespace tessel {
// Checks the drag, wheel and edge rules by direct calls first, then drives the real main loop with
// scripted input. Calls on the headless machine such as moveTo, wheel and wait queue script steps;
// runScript then makes passes until the script ends, and the test reads the grid, toolbar, view
// origin and page. That state is shared through testEditor(). A second run within one test calls
// startEditorScreen() and must take the machine it returns. A test that sets the view origin by
// hand and compares pictures calls drawMapViewNow first, because the assignment alone draws
// nothing.
void PrintTo(const ViewCell& c, std::ostream* os) { *os << "(" << c.column << "," << c.row << ")"; }
}  // namespace tessel

namespace tessel::testing {
namespace {

// ---- the plain rules -------------------------------------------------------

struct LineCase {
    const char* name;
    ViewCell from, to;
    // The cells expected after `from`, ending with `to`. The starting cell is left out because the
    // previous pass already handled it, except when the pointer has not moved: then the list holds
    // that one cell.
    std::vector<ViewCell> cells;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside the
// type. Without it a failure would show the parameter as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class DragLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DragLine, VisitsEveryCellInOrderFromThePreviousOne) {
    const LineCase& c = GetParam();
    EXPECT_EQ(viewCellsAfter(c.from, c.to), c.cells);
}

// The longer axis advances one cell at a time, so the list is as long as the larger distance. The
// shorter axis follows the straight line, and an exact half stays on the side of the start: in
// Shallow the rows 0.5, 1, 1.5, 2 become 0, 1, 1, 2, and in SteepUpwards column 3.5 is still 3.
INSTANTIATE_TEST_SUITE_P(
    Lines, DragLine,
    ::testing::Values(LineCase{"TheSameCell", {4, 4}, {4, 4}, {{4, 4}}},
                      LineCase{"TheNextCell", {4, 4}, {5, 4}, {{5, 4}}},
                      LineCase{"SixToTheRight", {2, 3}, {8, 3}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}},
                      LineCase{"Leftwards", {9, 1}, {6, 1}, {{8, 1}, {7, 1}, {6, 1}}},
                      LineCase{"Diagonal", {1, 1}, {4, 4}, {{2, 2}, {3, 3}, {4, 4}}},
                      LineCase{"Shallow", {0, 0}, {4, 2}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
                      LineCase{"SteepUpwards", {3, 9}, {4, 5}, {{3, 8}, {3, 7}, {4, 6}, {4, 5}}}),
    caseName);

// The wheel fields are down, right and shift, while ViewSteps holds columns before rows, so two
// notches down give {0, 2}. The palette has a single direction and takes its steps from either
// axis, with or without Shift.
TEST(WheelRule, ShiftTurnsTheVerticalWheelSideways) {
    EXPECT_EQ(wheelViewSteps({2, 0, false}), (ViewSteps{0, 2}));
    EXPECT_EQ(wheelViewSteps({-1, 0, true}), (ViewSteps{-1, 0}));
    EXPECT_EQ(wheelViewSteps({0, 3, false}), (ViewSteps{3, 0}));
    EXPECT_EQ(wheelPaletteSteps({-2, 0, false}), -2);
    EXPECT_EQ(wheelPaletteSteps({0, 1, true}), 1);
}

// The first argument says whether the pointer is inside the window, the second whether a button is
// held.
TEST(EdgeRule, OutsideTheWindowOnlyADragScrolls) {
    EXPECT_TRUE(edgesScroll(true, false));
    EXPECT_TRUE(edgesScroll(false, true));
    EXPECT_FALSE(edgesScroll(false, false));
}

// ---- keys and the wheel in the main loop -----------------------------------

struct MoveCase {
    const char* name;
    int column, row;  // the view origin before
    // Queues the input on the machine; nothing happens until runScript makes its passes.
    std::function<void(HeadlessBackend&)> input;
    int toColumn, toRow;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one HeadlessTest already has.
class ViewMoves : public HeadlessTest, public ::testing::WithParamInterface<MoveCase> {};

// A level with something in every column, so that a wrong column shows.
void fillTheLevel() {
    // Values run from 9 to 58, so a filled cell is never 0, and neighbouring columns differ: in
    // row 0, column 1 holds 10 and column 2 holds 11.
    for (int column = 1; column <= 32; ++column)
        for (int row = 0; row < 30; row += 3)
            testing::testEditor().level.grid(column, row) = static_cast<std::int16_t>(9 + (column + row) % 50);
    // The grid has a column on either side of the 32 that repeat. In row 0, column 0 takes 41 from
    // column 32, and column 33 takes 10 from column 1.
    testing::testEditor().level.grid(0, 0) = testing::testEditor().level.grid(32, 0);
    testing::testEditor().level.grid(33, 0) = testing::testEditor().level.grid(1, 0);
}

TEST_P(ViewMoves, StepsTheViewAsAnEdgeDoesAndRedrawsIt) {
    const MoveCase& c = GetParam();
    fillTheLevel();
    testing::testEditor().ViewOrigin = {static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.row)};
    // The page has to show the starting origin before the input arrives. At a limit such as row 0
    // the view does not move, and the final comparison would otherwise meet a picture of the old
    // origin.
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    // Over the middle of the map the wheel belongs to the view, and no screen edge is near enough
    // to add scrolling of its own.
    machine->moveTo(cellMouseX(8), cellMouseY(5));
    c.input(*machine);
    machine->wait(0.2);
    runScript();
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, c.toColumn);
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, c.toRow);
    EXPECT_TRUE(screenMatchesFullRedraw());
}

// The scan code is captured by value because the returned function sits in the case table and runs
// long after this call has returned.
auto key(int scanCode) {
    return [scanCode](HeadlessBackend& m) { m.key(scanCodeKey(scanCode)); };
}
auto wheel(int down, int right = 0, bool shift = false) {
    return [=](HeadlessBackend& m) { m.wheel(down, right, shift); };
}

// Columns run from -17 to 31 and wrap by 32 past either end: -17 - 1 = -18 becomes 14, and 30 + 2
// = 32 becomes 0. Rows do not wrap but stop at 0 and 20, so four notches down from row 19 end at
// 20.
INSTANTIATE_TEST_SUITE_P(KeysAndWheel, ViewMoves,
                         ::testing::Values(MoveCase{"LeftArrow", 5, 5, key(ScanCode::Left), 4, 5},
                                           MoveCase{"LeftArrowWrapsAtMinus17", -17, 5, key(ScanCode::Left), 14, 5},
                                           MoveCase{"RightArrowWrapsAt31", 31, 5, key(ScanCode::Right), 0, 5},
                                           MoveCase{"UpArrow", 5, 5, key(ScanCode::Up), 5, 4},
                                           MoveCase{"UpArrowStopsAtRow0", 5, 0, key(ScanCode::Up), 5, 0},
                                           MoveCase{"DownArrowStopsAtRow20", 5, 20, key(ScanCode::Down), 5, 20},
                                           MoveCase{"DownArrow", -3, 19, key(ScanCode::Down), -3, 20},
                                           MoveCase{"Home", -12, 17, key(ScanCode::Home), 0, 0},
                                           MoveCase{"WheelDown", 5, 5, wheel(1), 5, 6},
                                           MoveCase{"WheelUpThreeNotches", 5, 5, wheel(-3), 5, 2},
                                           MoveCase{"WheelUpStopsAtRow0", 2, 1, wheel(-2), 2, 0},
                                           MoveCase{"WheelDownStopsAtRow20", 2, 19, wheel(4), 2, 20},
                                           MoveCase{"ShiftWheelDownGoesRight", 30, 5, wheel(2, 0, true), 0, 5},
                                           MoveCase{"ShiftWheelUpGoesLeft", -16, 5, wheel(-2, 0, true), 14, 5},
                                           MoveCase{"HorizontalWheel", 0, 8, wheel(0, -1), -1, 8}),
                         caseName);

class MainLoopInput : public HeadlessTest {
protected:
    // The base set-up has to come first, since the next line already uses the machine. The pointer
    // then rests on the map, clear of the edges that would scroll the view.
    void SetUp() override {
        HeadlessTest::SetUp();
        machine->moveTo(300, 100);
    }
};

// Each case runs twice from a fresh screen, once with clicks on the arrow button and once with the
// wheel, and both runs must end with the same page.
TEST_F(MainLoopInput, TheWheelOverThePaletteScrollsItAsTheArrowsDo) {
    const struct {
        const char* name;
        int down, right, scroll;
        int arrowSlot;  // the arrow button that many clicks of which give the same
    } cases[] = {{"down", 2, 0, 2, 11}, {"up", -3, 0, -3, 1}, {"horizontal left", 0, -1, -1, 1}};
    for (const auto& c : cases) {
        machine = &startEditorScreen();
        for (int i = 0; i < std::abs(c.scroll); ++i) machine->click(slotMouseX(c.arrowSlot), ToolbarMouseY);
        machine->moveTo(300, 100).wait(0.2);
        runScript();
        // Kept as a copy, because the next startEditorScreen and the wheel run draw on the page
        // again.
        const Page clicked = drawingPage();

        machine = &startEditorScreen();
        // Slots 2 and 9 both lie over the palette, so the cases also show that the wheel is not
        // tied to one slot.
        machine->moveTo(slotMouseX(c.down < 0 ? 2 : 9), ToolbarMouseY).wheel(c.down, c.right).wait(0.5);
        machine->moveTo(300, 100).wait(0.2);
        runScript();
        EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, c.scroll) << c.name;
        EXPECT_EQ(drawingPage(), clicked) << c.name << ": the same picture as the arrow button";
        EXPECT_EQ(testing::testEditor().ViewOrigin.row, 0) << c.name << ": the view stays";
    }
}

TEST_F(MainLoopInput, TheWheelElsewhereDoesNothing) {
    // Row 3 leaves room to move in both directions, so a wheel step taken by mistake would show
    // instead of being stopped at a limit.
    testing::testEditor().ViewOrigin = {3, 3};
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    const Page before = drawingPage();
    for (int x : {slotMouseX(0), slotMouseX(12), slotMouseX(17)}) machine->moveTo(x, ToolbarMouseY).wheel(1).wait(0.2);
    machine->moveTo(8, 100).wheel(1).wait(0.2);  // the frame beside the map
    runScript();
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, 0);
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, 3);
    EXPECT_EQ(drawingPage(), before);
}

// ---- drags -----------------------------------------------------------------

// Presses at the first view cell, moves through the others (each seen by at
// least one pass) and releases at the last.
void drag(HeadlessBackend& m, bool left, const std::vector<ViewCell>& through) {
    // Exactly one button goes down: the left one places the selected piece, the right one paints
    // wall. `through` must hold at least one cell, as front() is read without a check.
    m.moveTo(cellMouseX(through.front().column), cellMouseY(through.front().row)).buttons(left, !left).wait(0.05);
    for (std::size_t i = 1; i < through.size(); ++i)
        m.moveTo(cellMouseX(through[i].column), cellMouseY(through[i].row)).wait(0.05);
    m.buttons(false, false).wait(0.1);
}

// A copy of the 30 rows by 34 columns, side columns 0 and 33 included, that outlives the restart
// of the editor between two runs.
std::vector<std::vector<int>> wholeGrid() {
    std::vector<std::vector<int>> rows;
    for (int row = 0; row < 30; ++row) {
        rows.emplace_back();
        for (int column = 0; column <= 33; ++column)
            rows.back().push_back(testing::testEditor().level.grid(column, row));
    }
    return rows;
}

TEST_F(MainLoopInput, AFastWallDragIsTheSameContinuousWallAsASlowOne) {
    drag(*machine, false, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}});
    runScript();
    const auto slow = wholeGrid();
    machine = &startEditorScreen();
    machine->moveTo(300, 100);
    // The pointer jumps six cells between two waits, so the cells in between can come only from
    // the line the drag fills in.
    drag(*machine, false, {{2, 4}, {8, 4}});
    runScript();
    EXPECT_EQ(wholeGrid(), slow);
    // Equal grids alone would also pass if both runs had painted nothing or left the same gap, so
    // each cell is checked for wall as well.
    for (int vc = 2; vc <= 8; ++vc) {
        const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, vc, 4);
        EXPECT_NE(testing::testEditor().level.grid(cell.column, cell.row), 0) << "gap at view column " << vc;
    }
    EXPECT_TRUE(screenMatchesFullRedraw());
}

TEST_F(MainLoopInput, ADiagonalDragPlacesTheLineBetweenPasses) {
    testing::testEditor().toolbar.SelectedPiece = 19;  // piece 20, allowed in every row
    drag(*machine, true, {{1, 1}, {7, 4}, {7, 8}});
    runScript();
    std::vector<ViewCell> expected{{1, 1}};
    // viewCellsAfter leaves out its starting cell, so the corner (7,4) enters the list once
    // although both legs touch it.
    for (ViewCell c : viewCellsAfter({1, 1}, {7, 4})) expected.push_back(c);
    for (ViewCell c : viewCellsAfter({7, 4}, {7, 8})) expected.push_back(c);
    int placed = 0;
    for (int vc = 0; vc < ViewColumns; ++vc)
        for (int vr = 0; vr < ViewRows; ++vr) {
            const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, vc, vr);
            const bool onLine = std::find(expected.begin(), expected.end(), ViewCell{vc, vr}) != expected.end();
            EXPECT_EQ(testing::testEditor().level.grid(cell.column, cell.row), onLine ? 20 : 0) << vc << "," << vr;
            placed += onLine;
        }
    // The starting cell, six cells to (7,4) and four more to (7,8). The count also shows that the
    // expected line lies wholly within the view.
    EXPECT_EQ(placed, 11);
    EXPECT_TRUE(screenMatchesFullRedraw());
}

TEST_F(MainLoopInput, AfterTheViewScrollsTheDragStartsAfresh) {
    machine->moveTo(cellMouseX(2), cellMouseY(4)).buttons(false, true).wait(0.05);
    // The wheel moves the view down a row in one pass (its redraw lasts a
    // clock tick); the next pass finds the pointer six cells on.
    machine->wheel(1).wait(0.0005).moveTo(cellMouseX(8), cellMouseY(4)).wait(0.05).buttons(false, false).wait(0.1);
    runScript();
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, 1);
    // Painted: view cell (2,4) at row 0 (map row 4), then only (8,4) at row 1
    // (map row 5): no line across the moved view.
    EXPECT_NE(testing::testEditor().level.grid(3, 4), 0);
    // With the view at column 0, view column 8 is grid column 9, because grid columns count from
    // 1. View row 4 is map row 5 once the view has moved down one.
    EXPECT_NE(testing::testEditor().level.grid(9, 5), 0);
    for (int column = 3; column <= 8; ++column) EXPECT_EQ(testing::testEditor().level.grid(column, 5), 0) << column;
    EXPECT_TRUE(screenMatchesFullRedraw());
}

TEST_F(MainLoopInput, ALeftDragPastTheInnerRowsChangesNothingThere) {
    testing::testEditor().toolbar.SelectedPiece = 2;  // piece 3: inner rows only
    machine->moveTo(cellMouseX(3), cellMouseY(7)).buttons(true, false).wait(0.05);
    machine->moveTo(cellMouseX(3), cellMouseY(1)).wait(0.05).buttons(false, false).wait(0.1);
    runScript();
    for (int row = 5; row <= 7; ++row) EXPECT_EQ(testing::testEditor().level.grid(4, row), 3) << row;
    for (int row = 0; row <= 4; ++row) EXPECT_EQ(testing::testEditor().level.grid(4, row), 0) << row;
    // A lower bound, because a button held on a refused cell rings again on each repeat, so the
    // last cell alone may ring several times.
    EXPECT_GE(machine->beepCount(), 4);
    EXPECT_TRUE(screenMatchesFullRedraw());
}

TEST_F(MainLoopInput, EachRefusedCellOfAFastDragRingsOnce) {
    testing::testEditor().toolbar.SelectedPiece = 2;
    // The trail stands as if a pass had just handled cell (3,7) with the button down. Calling
    // dragTo once, without the loop, keeps repeats out and makes an exact count possible.
    DragTrail trail{true, {3, 7}, testing::testEditor().ViewOrigin};
    dragTo(testing::testEditor().banks, trail, {3, 1}, testing::testEditor().level, testing::testEditor().ViewOrigin,
           placeSelectedPiece(testing::testEditor().toolbar));
    EXPECT_EQ(machine->beepCount(), 4) << "map rows 4, 3, 2 and 1";
    EXPECT_EQ(testing::testEditor().level.grid(4, 6), 3);
    EXPECT_EQ(testing::testEditor().level.grid(4, 5), 3);
}

// ---- clicks over before the editor looks -----------------------------------

// Presses and releases that all came between two looks of the editor (it
// was busy: a redraw, a toolbar action's tick, a write to the disk) are
// still taken, each click once and in the order made.
struct QuickCase {
    const char* name;
    std::function<void(HeadlessBackend&)> clicks;
    // A function rather than stored values, since the checks read the editor after the script has
    // run.
    std::function<void()> expect;
};

void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class QuickClicks : public HeadlessTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickClicks, AreTakenInOrder) {
    testing::testEditor().toolbar.SelectedPiece = 19;  // piece 20, allowed in every row
    machine->moveTo(300, 100).wait(0.1);
    GetParam().clicks(*machine);
    machine->moveTo(300, 100).wait(0.3);
    runScript();
    GetParam().expect();
    EXPECT_TRUE(screenMatchesFullRedraw());
}

// Goes through the current view origin, so the answer depends on where the view stands when it is
// called.
int cellAt(int vc, int vr) {
    const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, vc, vr);
    return testing::testEditor().level.grid(cell.column, cell.row);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, QuickClicks,
    ::testing::Values(
        QuickCase{"APiece", [](HeadlessBackend& m) { m.quickClick(cellMouseX(3), cellMouseY(6)); },
                  [] { EXPECT_EQ(cellAt(3, 6), 20); }},
        QuickCase{"AWall", [](HeadlessBackend& m) { m.quickClick(cellMouseX(3), cellMouseY(6), false); },
                  [] { EXPECT_NE(cellAt(3, 6), 0); }},
        QuickCase{"TwoPiecesAtOnce",
                  [](HeadlessBackend& m) {
                      // The 0 leaves no time between the clicks, so both are over before the
                      // editor looks again.
                      m.quickClick(cellMouseX(2), cellMouseY(3), true, 0).quickClick(cellMouseX(9), cellMouseY(7));
                  },
                  [] {
                      EXPECT_EQ(cellAt(2, 3), 20);
                      EXPECT_EQ(cellAt(9, 7), 20);
                      // A straight line from (2,3) to (9,7) would pass through this cell: three
                      // columns along, the row is 3 + 12/7, about 4.7, which rounds to 5.
                      EXPECT_EQ(cellAt(5, 5), 0) << "two clicks, not a drag between them";
                  }},
        QuickCase{"ThreeArrowClicksDuringOneAction",
                  [](HeadlessBackend& m) {
                      for (int i = 0; i < 3; ++i) m.quickClick(slotMouseX(11), ToolbarMouseY, true, 0);
                  },
                  [] { EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, 3); }},
        QuickCase{"APieceChosenThenPlaced",
                  [](HeadlessBackend& m) {
                      m.quickClick(slotMouseX(2), ToolbarMouseY, true, 0).quickClick(cellMouseX(4), cellMouseY(6));
                  },
                  [] {
                      EXPECT_EQ(testing::testEditor().toolbar.SelectedPiece, 2) << "slot 2 holds piece 3";
                      // Piece 20 was selected before the script, so a placement taken ahead of the
                      // choice would leave 20 here.
                      EXPECT_EQ(cellAt(4, 6), 3) << "placed with the piece chosen first";
                  }}),
    caseName);

// ---- the pointer outside the window ----------------------------------------

TEST_F(MainLoopInput, OutsideTheWindowWithoutAButtonTheViewStays) {
    testing::testEditor().ViewOrigin = {5, 5};
    // There is no wait between reaching the left edge and leaving, so the edge gets no time to
    // scroll before the pointer is outside.
    machine->moveTo(0, 100).leaveWindow().wait(1.0);
    runScript();
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, 5);
    EXPECT_EQ(mouseCursorShape(), 0) << "the crosshair, not an edge arrow";
    // More steps can be queued after a script has run out. The pointer comes back where it left,
    // at the left edge, and 0.3 s is about five clock ticks, too few to reach the wrap at -17.
    machine->enterWindow().wait(0.3);
    runScript();
    EXPECT_LT(testing::testEditor().ViewOrigin.column, 5) << "back inside, the edge scrolls again";
}

TEST_F(MainLoopInput, ADragThatRunsOffTheWindowKeepsScrolling) {
    testing::testEditor().ViewOrigin = {5, 5};
    machine->moveTo(cellMouseX(1), cellMouseY(4)).buttons(false, true).wait(0.05);
    machine->moveTo(0, 100).leaveWindow().wait(0.5).buttons(false, false).wait(0.5);
    runScript();
    // Half a second at about 18.2 ticks is some nine columns, which ends near -4 and short of the
    // wrap, so a plain difference will do. Scrolling on through the second half after the release
    // would give about 18.
    const int scrolled = 5 - testing::testEditor().ViewOrigin.column;
    EXPECT_GT(scrolled, 3);
    EXPECT_LT(scrolled, 12) << "and stops at the release";
}

// ---- Escape in the menu ----------------------------------------------------

TEST_F(MainLoopInput, EscapeClosesTheMenuAsItsCloseBoxDoes) {
    const Page before = drawingPage();
    machine->click(slotMouseX(17), ToolbarMouseY).wait(0.2).key("\x1b").wait(0.2);
    // Stays -1 if the script never reaches the call, so the check for 0 fails in that case too.
    int menuOpen = -1;
    // The comparison has to happen inside the script, between Escape and the next click, because
    // that click changes the map picture.
    machine->call([&] { menuOpen = drawingPage() == before ? 0 : 1; });
    machine->click(cellMouseX(4), cellMouseY(6));
    runScript();
    EXPECT_EQ(menuOpen, 0) << "the picture under the menu is back";
    const ArrayCell cell = viewCellToMapCell(testing::testEditor().ViewOrigin, 4, 6);
    EXPECT_EQ(testing::testEditor().level.grid(cell.column, cell.row), 3) << "the main loop has the clicks again";
}

}  // namespace
}  // namespace tessel::testing
