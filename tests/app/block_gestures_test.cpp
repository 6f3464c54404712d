// The many-cell tools through the real main loop: each gesture leaves the
// level its rule gives (run here on a copy), one step of the history, and a
// screen that equals a full redraw; a rectangle's frame shows while it is
// dragged and is gone after the release or Escape.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/block_gestures.h"
#include "edit/level_tools.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "map/level_block.h"
#include "map/level_history.h"
#include "map/view_origin.h"
#include "mapfile/block_text.h"
#include "platform/frame_overlay.h"
#include "platform/key_codes.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {
namespace {

// Puts the modifiers down before the button, so the press is already a Shift or Ctrl press when it
// is seen. vc and vr are window cells counted from 0, and exactly one button goes down: the left
// one, or the right one when left is false.
void press(HeadlessBackend& m, bool shift, bool ctrl, int vc, int vr, bool left = true) {
    m.modifiers(shift, ctrl).moveTo(cellMouseX(vc), cellMouseY(vr)).wait(0.05).buttons(left, !left).wait(0.05);
}
// Lets the button go first, with the modifiers still down, so the gesture ends as it began.
void release(HeadlessBackend& m) { m.buttons(false, false).wait(0.05).modifiers(false, false).wait(0.05); }
// Jumps from the first cell to the last in one move; no cell between them is visited.
void dragWith(HeadlessBackend& m, bool shift, bool ctrl, int vc0, int vr0, int vc1, int vr1, bool left = true) {
    press(m, shift, ctrl, vc0, vr0, left);
    m.moveTo(cellMouseX(vc1), cellMouseY(vr1)).wait(0.1);
    release(m);
}

// Gives the gestures something to change: a room over columns 3 to 7 and rows 3 to 6 with a piece
// inside it, and another piece outside.
void someLevel() {
    testing::testEditor().toolbar.SelectedPiece = 29;  // piece 30
    testing::testEditor().toolbar.WallStyle = 15;
    Level& level = testing::testEditor().level;
    roomOfWalls(level, MapRect{3, 3, 5, 4}, 15);
    placePiece(level, {4, 4}, 71);
    placePiece(level, {10, 8}, 70);
}

// script queues the input, expected applies the rule directly to a level, and steps is how many
// undoable steps the script must leave.
struct GestureCase {
    const char* name;
    std::function<void(HeadlessBackend&)> script;
    std::function<void(Level&)> expected;  // the rules on a copy of the level before
    std::size_t steps;
};
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class Gestures : public HeadlessTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, LeaveWhatTheirRuleGivesInOneStepAndAScreenAsRedrawn) {
    someLevel();
    // The level was changed without the editor drawing it, so the page is brought up to date
    // before the script; the last check compares it with a full redraw.
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    testing::testEditor().history.clear();
    // The copy is taken before the script runs, so both start from the same level.
    Level expected = testing::testEditor().level;
    GetParam().expected(expected);
    GetParam().script(*machine);
    machine->wait(0.2);
    runScript();
    EXPECT_EQ(testing::testEditor().level, expected);
    EXPECT_EQ(testing::testEditor().history.undoableSteps(), GetParam().steps);
    // A frame may stay on the screen only while a block is selected.
    EXPECT_TRUE(overlayFrames().empty() || selectedBlock(testing::testEditor().blockGestures).has_value());
    EXPECT_TRUE(screenMatchesFullRedraw());
}

INSTANTIATE_TEST_SUITE_P(
    EachTool, Gestures,
    ::testing::Values(
        GestureCase{"ShiftLeftDragARectangle", [](HeadlessBackend& m) { dragWith(m, true, false, 5, 2, 2, 9); },
                    [](Level& l) {
                        // With the view at its origin, a window column is one less than the
                        // level's column. The drag from 5,2 to 2,9 runs leftwards, so the
                        // rectangle starts at column 2 + 1 = 3 and is 5 - 2 + 1 = 4 wide and 9 - 2
                        // + 1 = 8 high.
                        rectangleOfPieces(l, MapRect{3, 2, 4, 8}, 30);
                    },
                    1},
        GestureCase{"ShiftRightDragARoom", [](HeadlessBackend& m) { dragWith(m, true, false, 9, 1, 14, 7, false); },
                    [](Level& l) {
                        // The right button draws walls in the toolbar's style, 15, where the left
                        // one lays the selected piece.
                        roomOfWalls(l, MapRect{10, 1, 6, 7}, 15);
                    },
                    1},
        GestureCase{"CtrlLeftClickFills",
                    [](HeadlessBackend& m) {
                        press(m, false, true, 4, 5);
                        release(m);
                    },
                    [](Level& l) {
                        // The click at window cell 4,5 falls inside the room.
                        fillWithPiece(l, {5, 5}, 30);
                    },
                    1},
        GestureCase{"CtrlRightClickFillsWithWalls",
                    [](HeadlessBackend& m) {
                        press(m, false, true, 0, 0, false);
                        release(m);
                    },
                    [](Level& l) {
                        // Window cell 0,0 is outside the room, at the corner of the map.
                        fillWithWalls(l, {1, 0}, 15);
                    },
                    1},
        GestureCase{"SelectCopyPaste",
                    [](HeadlessBackend& m) {
                        dragWith(m, true, true, 2, 2, 4, 4);
                        m.ctrlKey('c').wait(0.1).moveTo(cellMouseX(12), cellMouseY(3)).wait(0.1).ctrlKey('v').wait(0.1);
                    },
                    [](Level& l) {
                        // The paste goes to the cell under the pointer, 12 + 1 = 13. Selecting and
                        // copying leave no step, so the paste is the only one.
                        pasteBlock(l, {13, 3}, copyBlock(l, MapRect{3, 2, 3, 3}));
                    },
                    1},
        GestureCase{"SelectCutPasteElsewhere",
                    [](HeadlessBackend& m) {
                        dragWith(m, true, true, 3, 3, 7, 6);
                        m.ctrlKey('x').wait(0.1).moveTo(cellMouseX(11), cellMouseY(1)).wait(0.1).ctrlKey('v').wait(0.1);
                    },
                    [](Level& l) {
                        // The block must be copied before its cells are cleared, or the paste
                        // would lay down empty cells.
                        const LevelBlock block = copyBlock(l, MapRect{4, 3, 5, 4});
                        clearBlock(l, MapRect{4, 3, 5, 4});
                        // Cutting is one step and pasting another, so undo can take back the paste
                        // alone.
                        pasteBlock(l, {12, 1}, block);
                    },
                    2},
        GestureCase{"SelectAndDelete",
                    [](HeadlessBackend& m) {
                        dragWith(m, true, true, 9, 7, 11, 9);
                        m.key(KeyPress{scanCodeKey(ScanCode::Delete)}).wait(0.1);
                    },
                    [](Level& l) {
                        // The selection covers the cell where someLevel put piece 70, so there is
                        // something to delete.
                        clearBlock(l, MapRect{10, 7, 3, 3});
                    },
                    1},
        GestureCase{"EscapeCancelsARectangle",
                    [](HeadlessBackend& m) {
                        press(m, true, false, 1, 1);
                        m.moveTo(cellMouseX(6), cellMouseY(6)).wait(0.1).key("\x1b").wait(0.1);
                        // The button is still down after Escape; neither moving on nor letting go
                        // may bring the rectangle back.
                        m.moveTo(cellMouseX(7), cellMouseY(7)).wait(0.1);
                        release(m);
                    },
                    [](Level&) {}, 0}),
    caseName);

TEST_F(HeadlessTest, TheFrameShowsWhileARectangleIsDraggedAndGoesOnRelease) {
    std::vector<OverlayFrame> whileHeld;
    press(*machine, true, false, 2, 2);
    // The call runs as part of the script, between the move and the release, so it sees the frame
    // while the button is held.
    machine->moveTo(cellMouseX(4), cellMouseY(3)).wait(0.1).call([&] { whileHeld = overlayFrames(); });
    release(*machine);
    machine->wait(0.1);
    runScript();
    ASSERT_EQ(whileHeld.size(), 1u);
    // The frame lies one pixel outside the cells: 1 before the first cell, and 16 past the start
    // of the last, whose own pixels end at 15.
    EXPECT_EQ(whileHeld[0], (OverlayFrame{cellX(2) - 1, cellY(2) - 1, cellX(4) + 16, cellY(3) + 16}));
    EXPECT_TRUE(overlayFrames().empty());
    // Looks at one pixel of the frame's top edge, above window column 3, in a page of 320 pixels a
    // row.
    EXPECT_EQ(machine->lastFrame()[static_cast<std::size_t>((cellY(2) - 1) * 320 + cellX(3))],
              drawingPage()[static_cast<std::size_t>((cellY(2) - 1) * 320 + cellX(3))])
        << "the frame's pixels are the page's again";
}

TEST_F(HeadlessTest, ARectangleDraggedAcrossTheSeamIsAsWideAsItLooked) {
    testing::testEditor().ViewOrigin.column = 28;
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    testing::testEditor().toolbar.SelectedPiece = 9;  // piece 10
    dragWith(*machine, true, false, 1, 2, 6, 2);      // window columns 29..34: map columns 29, 30, 31, 0, 1, 2
    machine->wait(0.1);
    runScript();
    Level expected;
    // The rectangle starts at 29 + 1 = 30 and keeps its width of 6 past the edge, so it covers
    // columns 30, 31, 32, 1, 2 and 3.
    rectangleOfPieces(expected, MapRect{30, 2, 6, 1}, 10);
    EXPECT_EQ(testing::testEditor().level, expected);
    // The last cell beyond the seam, checked by itself: window column 6 is map column 2, which the
    // grid holds at 3.
    EXPECT_EQ(testing::testEditor().level.grid(3, 2), 10);
    EXPECT_TRUE(screenMatchesFullRedraw());
}

TEST_F(HeadlessTest, PastingTextThatIsNoBlockRingsAndChangesNothing) {
    machine->setClipboardText("not a block");
    const Level before = testing::testEditor().level;
    machine->moveTo(cellMouseX(3), cellMouseY(3)).wait(0.1).ctrlKey('v').wait(0.2);
    runScript();
    EXPECT_EQ(testing::testEditor().level, before);
    // The refusal is heard once and opens no step in the history.
    EXPECT_EQ(machine->beepCount(), 1);
    EXPECT_EQ(testing::testEditor().history.undoableSteps(), 0u);
}

TEST_F(HeadlessTest, CopyPutsTheBlockOnTheClipboardAsRows) {
    placePiece(testing::testEditor().level, {2, 1}, 12);
    dragWith(*machine, true, true, 1, 1, 2, 2);
    machine->ctrlKey('c').wait(0.2);
    runScript();
    // One line for each row, codes parted by commas. The piece at 2,1 is the top left cell of the
    // selection, so it comes first.
    EXPECT_EQ(machine->clipboard(), "12,00\n00,00\n");
    // Reading the text back must give the same block, so a copy can be pasted from the clipboard
    // alone.
    EXPECT_EQ(blockFromText(machine->clipboard()), copyBlock(testing::testEditor().level, MapRect{2, 1, 2, 2}));
}

}  // namespace
}  // namespace tessel::testing
