// Undo and redo through the real main loop: every kind of step taken back and
// applied again, compared by the bytes a save would write; actions that change
// nothing leave no step; long random sessions end where they began.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/recovery_file.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "platform/key_codes.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/view_clicks.h"
#include "ui/menu.h"
#include "ui/screen_positions.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {
namespace {

// A headless editor in a folder of its own, for the map files.
class UndoTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Parks the pointer at one fixed point, so that each test begins from the same place.
        machine->moveTo(300, 100);
    }
    // Puts the level as the case wants it on screen and forgets how it got there.
    void startFrom(const std::function<void()>& before) {
        // Cases may give nullptr here, and calling an empty std::function throws.
        if (before) before();
        // The preparation writes to the level and the toolbar directly, outside the main loop.
        // Both are drawn here so that later comparisons with a full redraw start from a correct
        // screen.
        drawToolbar(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level);
        drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
        // Cleared last, so that the step count afterwards covers the tested action alone.
        testing::testEditor().history.clear();
    }
    // Queues the key with time for the loop to handle it, then plays the script, so the caller can
    // read the result as soon as this returns.
    void typeAndRun(KeyPress key) {
        machine->key(std::move(key)).wait(0.2);
        runScript();
    }
    // Must stay declared before inFolder, which is built from its path. Members are destroyed in
    // reverse order, so inFolder goes first, while the folder still exists.
    ScratchFolder folder;
    InFolder inFolder{folder.path()};
};

// Pieces are numbered from 1 here, while the toolbar counts from 0: piece 65 is stored as 64, and
// piece 0 becomes -1, the empty piece.
void select(int piece) { testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1); }

// Level numbers 2 and 3 are given values other than zero, so that painting over marker B has
// something to take away and undo something to bring back.
void markerBWithNumbers() {
    select(69);
    placeInView(3, 5);
    testing::testEditor().level.levelNumbers[2] = 3;
    testing::testEditor().level.levelNumbers[3] = 4;
}

// Fills several parts of the level at once, with ordinary pieces, a marker and a text, so that
// undoing a new map or an opened one has to restore them together. Piece 65 stays selected
// afterwards.
void aFewPieces() {
    select(30);
    placeInView(2, 6);
    placeInView(3, 6);
    select(65);
    placeInView(8, 7);
    testing::testEditor().level.firstText = "OLD";
}

// The step only queues input on the backend; nothing happens to the level until the test runs the
// script.
struct StepCase {
    const char* name;
    std::function<void()> before;  // the level before the step, and the selection
    std::function<void(HeadlessBackend&)> step;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EveryStep : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, UndoRestoresTheBytesAndRedoAppliesTheStepAgain) {
    const StepCase& c = GetParam();
    startFrom(c.before);
    const std::string before = mapFileText(testing::testEditor().level);
    c.step(*machine);
    runScript();
    const std::string after = mapFileText(testing::testEditor().level);
    // Stops here because with equal texts the undo and redo checks below would pass without
    // proving anything.
    ASSERT_NE(after, before) << "the step changed nothing";
    EXPECT_EQ(testing::testEditor().history.undoableSteps(), 1u) << "one action, one step";
    // Taken after the step, since the step itself may change them. Undo and redo must bring back
    // the level but leave the view, the palette scroll and the selection where the user has them.
    const ViewOriginState view = testing::testEditor().ViewOrigin;
    const int scroll = testing::testEditor().toolbar.PieceScroll,
              selected = testing::testEditor().toolbar.SelectedPiece, style = testing::testEditor().toolbar.WallStyle;

    // Two rounds of undo and redo: the first redoes with Ctrl+Y, the second with Ctrl+Shift+Z.
    // Each round ends with the step applied, so the next one starts from the same state.
    for (const bool shiftRedo : {false, true}) {
        typeAndRun(ctrlLetter('z'));
        EXPECT_EQ(mapFileText(testing::testEditor().level), before) << "undo";
        EXPECT_TRUE(screenMatchesFullRedraw()) << "after undo";
        typeAndRun(shiftRedo ? ctrlLetter('z', true) : ctrlLetter('y'));
        EXPECT_EQ(mapFileText(testing::testEditor().level), after) << "redo";
        EXPECT_TRUE(screenMatchesFullRedraw()) << "after redo";
    }
    // The bell would mean that one of the four keys found nothing to undo or redo.
    EXPECT_EQ(machine->beepCount(), 0);
    EXPECT_EQ(testing::testEditor().ViewOrigin.column, view.column);
    EXPECT_EQ(testing::testEditor().ViewOrigin.row, view.row);
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, scroll);
    EXPECT_EQ(testing::testEditor().toolbar.SelectedPiece, selected);
    EXPECT_EQ(testing::testEditor().toolbar.WallStyle, style);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EveryStep,
    ::testing::Values(
        StepCase{"AStrokeOfPieces", [] { select(40); },
                 [](HeadlessBackend& m) {
                     // The button stays down from column 2 to column 7, one cell at a time, and
                     // the six cells must count as one step.
                     m.moveTo(cellMouseX(2), cellMouseY(3)).buttons(true, false).wait(0.05);
                     for (int vc = 3; vc <= 7; ++vc) m.moveTo(cellMouseX(vc), cellMouseY(3)).wait(0.05);
                     m.buttons(false, false).wait(0.1);
                 }},
        StepCase{"AWallDragThatJoinsANeighbour", [] { paintInView(5, 3); },
                 [](HeadlessBackend& m) {
                     // The wall already at column 5, row 3 touches the start of this drag and
                     // changes its shape to join. Undo therefore has to restore a cell outside the
                     // stroke too. The pointer jumps from column 5 to 9 in one move.
                     m.moveTo(cellMouseX(5), cellMouseY(4)).buttons(false, true).wait(0.05);
                     m.moveTo(cellMouseX(9), cellMouseY(4)).wait(0.05).buttons(false, false).wait(0.1);
                 }},
        StepCase{"ALevelNumber", nullptr, [](HeadlessBackend& m) { m.click(slotMouseX(12), ToolbarMouseY); }},
        StepCase{"TheLastLevelNumberDown", nullptr,
                 [](HeadlessBackend& m) { m.click(slotMouseX(15), ToolbarMouseY, false); }},
        StepCase{"MarkerBMoved", markerBWithNumbers, [](HeadlessBackend& m) { m.click(cellMouseX(9), cellMouseY(7)); }},
        StepCase{"MarkerBPaintedOverTakesNumbersTwoAndThree", markerBWithNumbers,
                 [](HeadlessBackend& m) { m.click(cellMouseX(3), cellMouseY(5), false); }},
        StepCase{"ADoublePieceOverAMarker",
                 [] {
                     // A marker is kept in a field of the level, with -1 in the grid, so undo has
                     // to restore more than the grid cells the double piece covered.
                     select(65);
                     placeInView(4, 6);
                     select(71);
                 },
                 [](HeadlessBackend& m) { m.click(cellMouseX(4), cellMouseY(6)); }},
        StepCase{"NewMap", aFewPieces, [](HeadlessBackend& m) { scriptMenuCommand(m, 0); }},
        StepCase{"OpenMap",
                 [] {
                     // Saves one level and then replaces it with a different one, so that opening
                     // the file really changes the bytes. If the two were equal, the step would
                     // fail the check that something changed.
                     aFewPieces();
                     saveMap(testing::testEditor().files, testing::testEditor().level, "OTHER.MAP");
                     testing::testEditor().level = Level{};
                     select(12);
                     placeInView(10, 2);
                 },
                 [](HeadlessBackend& m) { scriptMenuCommand(m, 1, "other.map"); }},
        // A map the machine asks for (the web page's list) opens as "OPEN MAP" opens it.
        StepCase{"OpenMapForTheMachine",
                 [] {
                     aFewPieces();
                     saveMap(testing::testEditor().files, testing::testEditor().level, "OTHER.MAP");
                     testing::testEditor().level = Level{};
                     select(12);
                     placeInView(10, 2);
                 },
                 [](HeadlessBackend& m) {
                     // The request gives the name in lower case although the file was saved as
                     // OTHER.MAP, just as the typed name does in the case above.
                     m.request({MachineRequest::Kind::OpenMap, "other.map"}).wait(0.1);
                 }},
        StepCase{"FirstText", aFewPieces, [](HeadlessBackend& m) { scriptMenuCommand(m, 3, "NEW WORDS"); }},
        StepCase{"SecondText", aFewPieces, [](HeadlessBackend& m) { scriptMenuCommand(m, 4, "MORE"); }}),
    caseName);

// An action that must leave the level and the history as they were. The bell count is separate,
// because a refusal rings while a cancelled box or a repeated piece stays silent.
struct NoStepCase {
    const char* name;
    std::function<void()> before;
    std::function<void(HeadlessBackend&)> action;
    int beeps;  // rung by the action itself
};

void PrintTo(const NoStepCase& c, std::ostream* os) { *os << c.name; }

class NoStep : public UndoTest, public ::testing::WithParamInterface<NoStepCase> {};

TEST_P(NoStep, LeavesNothingToUndoAndUndoRingsTheBell) {
    const NoStepCase& c = GetParam();
    startFrom(c.before);
    const std::string before = mapFileText(testing::testEditor().level);
    c.action(*machine);
    runScript();
    EXPECT_EQ(mapFileText(testing::testEditor().level), before);
    EXPECT_EQ(testing::testEditor().history.undoableSteps(), 0u);
    EXPECT_EQ(machine->beepCount(), c.beeps);
    // Taken after the action, which may itself have redrawn something, such as the scrolled
    // palette. Only the two keys below must draw nothing.
    const Page screen = drawingPage();

    typeAndRun(ctrlLetter('z'));
    // The backend's count keeps adding up, so a refused piece, which rings once itself, gives 1,
    // then 2 after undo and 3 after redo.
    EXPECT_EQ(machine->beepCount(), c.beeps + 1) << "nothing to undo";
    typeAndRun(ctrlLetter('y'));
    EXPECT_EQ(machine->beepCount(), c.beeps + 2) << "nothing to redo";
    EXPECT_EQ(mapFileText(testing::testEditor().level), before);
    EXPECT_EQ(drawingPage(), screen) << "the bell alone: nothing is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Actions, NoStep,
    ::testing::Values(
        NoStepCase{"ARefusedPiece", [] { select(3); },
                   [](HeadlessBackend& m) { m.click(cellMouseX(4), cellMouseY(1), true, 0.0005, 0.1); }, 1},
        NoStepCase{"LevelNumberTwoWithoutMarkerB", nullptr,
                   [](HeadlessBackend& m) { m.click(slotMouseX(13), ToolbarMouseY); }, 0},
        NoStepCase{"TheSamePieceAgain",
                   [] {
                       // Piece 20 is already in the cell and still selected, so the click writes
                       // what is there and the level does not change.
                       select(20);
                       placeInView(6, 6);
                   },
                   [](HeadlessBackend& m) { m.click(cellMouseX(6), cellMouseY(6)); }, 0},
        NoStepCase{"ACancelledOpen", aFewPieces,
                   [](HeadlessBackend& m) {
                       // Opens the menu, chooses the open entry, types a letter and leaves the box
                       // with Escape. The menu stays open after that and has to be closed as well.
                       m.click(slotMouseX(17), ToolbarMouseY).wait(0.1).click(menuEntryPoint(1)).wait(0.3);
                       m.typeText("X").key("\x1b").wait(0.3).click(MenuClosePoint).moveTo(300, 100).wait(0.1);
                   },
                   0},
        NoStepCase{"ARefusedFile", aFewPieces,
                   [](HeadlessBackend& m) {
                       // Each test has its own new folder, so missing.map cannot exist there. The
                       // first Return submits the name and the second dismisses the error box.
                       m.click(slotMouseX(17), ToolbarMouseY).wait(0.1).click(menuEntryPoint(1)).wait(0.3);
                       m.typeText("missing.map").key("\r").wait(0.3).key("\r").wait(0.3);  // the error box
                       m.click(MenuClosePoint).moveTo(300, 100).wait(0.1);
                   },
                   0},
        NoStepCase{"ASave", aFewPieces, [](HeadlessBackend& m) { scriptMenuCommand(m, 2, "saved.map"); }, 0},
        NoStepCase{"ScrollingThePalette", nullptr, [](HeadlessBackend& m) { m.click(slotMouseX(11), ToolbarMouseY); },
                   0}),
    caseName);

TEST_F(UndoTest, SavingKeepsTheHistoryAndANewStepDropsTheRedo) {
    startFrom([] { select(33); });
    // Two separate clicks make two steps, unlike a drag, where the button stays down.
    machine->click(cellMouseX(1), cellMouseY(1)).click(cellMouseX(2), cellMouseY(1));
    runScript();
    scriptMenuCommand(*machine, 2, "kept.map");
    runScript();
    EXPECT_EQ(testing::testEditor().history.undoableSteps(), 2u) << "saving clears nothing";
    typeAndRun(ctrlLetter('z'));
    EXPECT_EQ(testing::testEditor().history.redoableSteps(), 1u);
    // A new edit after an undo starts another line of history, so the step that could be redone
    // has to go.
    machine->click(cellMouseX(5), cellMouseY(5));
    runScript();
    EXPECT_EQ(testing::testEditor().history.redoableSteps(), 0u);
    typeAndRun(ctrlLetter('y'));
    // Exactly one ring also shows that the undo above found its step.
    EXPECT_EQ(machine->beepCount(), 1) << "the redo was dropped";
}

// Undo and redo bring back the file with the level: the title, the unsaved
// mark and Ctrl+S then name the file that level came from, and its unsaved
// mark says what that file holds now (a save after the step still counts).
struct FileStepCase {
    const char* name;
    std::function<void(HeadlessBackend&)> steps;  // after A.MAP opened
    // Also the number of redos made afterwards, which bring the level back to where the steps left
    // it.
    int undos;
    const char* titleUndone;
    const char* savedInto;  // by Ctrl+S after the undos; nullptr: it asks for a name
    char savedLevel;        // 'A', 'B' or 'E' (A with the first text edited)
    const char* titleRedone;
};

void PrintTo(const FileStepCase& c, std::ostream* os) { *os << c.name; }

class FileSteps : public UndoTest, public ::testing::WithParamInterface<FileStepCase> {
protected:
    void SetUp() override {
        UndoTest::SetUp();
        // The letters are those savedLevel uses. Each text is kept as it was written, because the
        // tests later save over A.MAP.
        levels_['A'] = levelFile("A.MAP", "A");
        levels_['B'] = levelFile("B.MAP", "B");
        levels_['E'] = levelFile("E.MAP", "EDITED");
        // Writing the three files went through the editor's own level and file record, so both are
        // reset before the session proper begins.
        testing::testEditor().level = Level{};
        testing::testEditor().files.start(testing::testEditor().history,
                                          testing::testEditor().level);  // the saves above are not this session's
        startFrom(nullptr);
        startRecovery(testing::testEditor().history, testing::testEditor().level,
                      testing::testEditor().files);  // it shows the title
        openMapFile(testing::testEditor().parts(), "A.MAP");
        runScript();
        // Opening A.MAP must not be a step itself, or a case could undo past its starting point.
        testing::testEditor().history.clear();
    }
    // Runs before the members are destroyed, so recovery stops while the scratch folder still
    // exists.
    void TearDown() override { stopRecovery(); }
    // Saves a level that is empty but for its first text and returns the bytes expected in that
    // file. It leaves that level in the editor, so the caller has to reset it.
    static std::string levelFile(const std::string& name, const std::string& text) {
        testing::testEditor().level = Level{};
        testing::testEditor().level.firstText = text;
        saveMap(testing::testEditor().files, testing::testEditor().level, name);
        return mapFileText(testing::testEditor().level);
    }
    std::map<char, std::string> levels_;
};

// A.MAP differs from an empty level only in its first text, so after this edit the level has the
// same bytes as E.MAP.
void editFirstText(HeadlessBackend& m) { scriptMenuCommand(m, 3, "EDITED"); }

TEST_P(FileSteps, TheTitleAndCtrlSNameTheFileOfTheLevelUndoneTo) {
    const FileStepCase& c = GetParam();
    c.steps(*machine);
    runScript();
    for (int n = 0; n < c.undos; ++n) typeAndRun(ctrlLetter('z'));
    EXPECT_EQ(machine->title(), c.titleUndone);
    // Without a file, Ctrl+S would ask for a name and wait for input that the script does not
    // give, so those cases skip the save.
    if (c.savedInto != nullptr) {
        const std::string level = mapFileText(testing::testEditor().level);
        typeAndRun(ctrlLetter('s'));
        EXPECT_TRUE(readBytes(c.savedInto) == level) << "Ctrl+S wrote the level into " << c.savedInto;
        // Comparing the file with the level is not enough: a wrong undo followed by a correct save
        // would pass. The level is checked against the known text as well.
        EXPECT_TRUE(level == levels_[c.savedLevel]) << "the level undone to is " << c.savedLevel;
        EXPECT_TRUE(readBytes("B.MAP") == levels_['B']) << "B.MAP is written by none";
    }
    // Saving in between must not drop the redo. The title afterwards also depends on that save,
    // since the file may now hold a different level from the one redone.
    for (int n = 0; n < c.undos; ++n) typeAndRun(ctrlLetter('y'));
    EXPECT_EQ(machine->title(), c.titleRedone);
    EXPECT_EQ(machine->beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, FileSteps,
                         ::testing::Values(FileStepCase{"open map undone",
                                                        [](HeadlessBackend& m) { scriptMenuCommand(m, 1, "B.MAP"); }, 1,
                                                        "A.MAP - TESSEL", "A.MAP", 'A', "B.MAP - TESSEL"},
                                           FileStepCase{"new map undone",
                                                        [](HeadlessBackend& m) {
                                                            // The edit is not saved, so undoing the new map
                                                            // returns to the edited level with its mark, and
                                                            // Ctrl+S writes it into A.MAP. Redo gives the new
                                                            // map again, which has no file.
                                                            editFirstText(m);
                                                            scriptMenuCommand(m, 0);
                                                        },
                                                        1, "*A.MAP - TESSEL", "A.MAP", 'E', "TESSEL"},
                                           FileStepCase{"a save after the step",
                                                        [](HeadlessBackend& m) {
                                                            // The save puts the edited level into A.MAP. Undo
                                                            // returns to the first level, which the file no
                                                            // longer holds, so the mark appears. Ctrl+S then
                                                            // writes that level, and redo brings back the edited
                                                            // one, again different from the file.
                                                            editFirstText(m);
                                                            m.ctrlKey('s').wait(0.3);
                                                        },
                                                        1, "*A.MAP - TESSEL", "A.MAP", 'A', "*A.MAP - TESSEL"},
                                           FileStepCase{"saved over the file undone to",
                                                        [](HeadlessBackend& m) {
                                                            // Saving is no step, so one undo takes back the
                                                            // opening of B.MAP. By then A.MAP holds B's level,
                                                            // so the level undone to counts as unsaved. After
                                                            // Ctrl+S the file holds A's level, and the redone
                                                            // one is marked instead.
                                                            scriptMenuCommand(m, 1, "B.MAP");
                                                            scriptMenuCommand(m, 2, "A.MAP");
                                                        },
                                                        1, "*A.MAP - TESSEL", "A.MAP", 'A', "*A.MAP - TESSEL"},
                                           FileStepCase{"back past a new map to a level without a file",
                                                        [](HeadlessBackend& m) {
                                                            // The first undo returns to B.MAP and the second to
                                                            // the edited level, which was never saved, so the
                                                            // title has the mark but no name. Two redos end at
                                                            // the last new map. The letter E is not compared
                                                            // here, as there is no file to save into.
                                                            scriptMenuCommand(m, 0);
                                                            scriptMenuCommand(m, 3, "EDITED");
                                                            scriptMenuCommand(m, 1, "B.MAP");
                                                            scriptMenuCommand(m, 0);
                                                        },
                                                        2, "*TESSEL", nullptr, 'E', "TESSEL"}),
                         caseName);

// A level designer's random session: pieces, walls, strokes and fast drags,
// level numbers, new maps, the wheel and the arrow keys, and runs of undo and
// redo. After every action the screen is a full redraw; after every undo or
// redo the level is the one a model of the history expects; undoing
// everything gives the start.
class RandomSession {
public:
    RandomSession(HeadlessBackend& machine, unsigned seed) : m_(machine), random_(seed) {}

    void run(int actions) {
        // The starting level is state 0, the one that undoing everything has to reach.
        states_.push_back(mapFileText(testing::testEditor().level));
        for (int i = 0; i < actions; ++i) {
            const int what = pick(0, 99);
            // A quarter of the actions are runs of undo and redo, which do their own checks. The
            // rest pass the same number on to edit, which therefore sees 25 to 99.
            if (what < 25) {
                undoOrRedoRun();
            } else {
                edit(what);
                runScript();
                EXPECT_TRUE(screenMatchesFullRedraw()) << "after action " << i;
                record();
            }
            // After a failure the model and the editor may be out of step, and each further action
            // would only report the same fault again.
            if (::testing::Test::HasFailure()) return;
        }
        // Guards against a session that passes because hardly anything in it changed the level.
        EXPECT_GT(states_.size(), 20u) << "the session made steps";
        while (index_ > 0) undoOrRedo(true);
        EXPECT_EQ(mapFileText(testing::testEditor().level), states_.front()) << "everything undone";
    }

private:
    // Equal seeds repeat a session only with the same standard library, because the standard
    // leaves open how the distribution uses the generator.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // The shares follow from the limits: 25 to 29 click toolbar slots, 30 and 31 make a new map,
    // 32 and 33 turn the wheel, 34 and 35 move the view, and the remaining 64 numbers place or
    // paint.
    void edit(int what) {
        if (what < 30) {
            m_.click(slotMouseX(pick(12, 16)), ToolbarMouseY, pick(0, 1) == 0);
        } else if (what < 32) {
            scriptMenuCommand(m_, 0);
        } else if (what < 34) {
            m_.moveTo(cellMouseX(pick(0, 17)), cellMouseY(pick(0, 9))).wheel(pick(-2, 2), pick(-1, 1), pick(0, 1) == 0);
            m_.wait(0.2);
        } else if (what < 36) {
            // The view is set when the script is played, not when it is queued, so these two picks
            // are drawn then. The script runs before the next action is chosen, so the order of
            // the random numbers stays the same for a seed.
            m_.call([this] {
                  testing::testEditor().ViewOrigin = {static_cast<std::int16_t>(pick(-17, 31)),
                                                      static_cast<std::int16_t>(pick(0, 20))};
              })
                .key(scanCodeKey(ScanCode::Left))
                .wait(0.1);
        } else {
            // Two strokes in three place pieces with the left button, the others paint walls with
            // the right. One piece in ten is 0, which erases; the wall style is 0, 15 or 30.
            const bool left = pick(0, 2) != 0;
            const int piece = pick(0, 9) == 0 ? 0 : pick(3, 72);
            // Chosen behind the toolbar's back, so the toolbar is drawn again.
            m_.call([piece, left, this] {
                if (left)
                    testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
                else
                    testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(15 * pick(0, 2));
                drawToolbar(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level);
                drawMapViewNow(testing::testEditor().banks, testing::testEditor().level,
                               testing::testEditor().ViewOrigin);
            });
            // Exactly one button goes down. Up to three jumps to cells anywhere in the view
            // follow, leaving gaps that a fast hand would leave too.
            m_.moveTo(cellMouseX(pick(0, 17)), cellMouseY(pick(0, 9))).buttons(left, !left).wait(0.02);
            for (int n = pick(0, 3); n > 0; --n) m_.moveTo(cellMouseX(pick(0, 17)), cellMouseY(pick(0, 9))).wait(0.02);
            // Releasing the button ends the stroke, so that the whole drag is one step by the time
            // the level is compared.
            m_.buttons(false, false).wait(0.05);
        }
    }

    // A new state is a new step; the model drops what could be redone.
    void record() {
        const std::string now = mapFileText(testing::testEditor().level);
        // An action without effect must leave no step and must also keep what can be redone, so
        // the model stays as it is.
        if (now == states_[index_]) return;
        // With six states and the index at 3, states 4 and 5 are dropped, the new one becomes
        // state 4 and the index moves to it.
        states_.resize(index_ + 1);
        states_.push_back(now);
        ++index_;
    }

    void undoOrRedoRun() {
        const bool undo = pick(0, 2) != 0;
        // The run goes one way and may be longer than the history, so the bell at either end gets
        // tested too.
        for (int n = pick(1, 4); n > 0; --n) undoOrRedo(undo);
    }

    void undoOrRedo(bool undo) {
        const int beeps = m_.beepCount();
        m_.key(undo ? ctrlLetter('z') : ctrlLetter('y')).wait(0.1);
        runScript();
        // Undo needs a state below the index, redo one above it. With three states and the index
        // at 2, undo is possible and redo has to ring the bell.
        const bool possible = undo ? index_ > 0 : index_ + 1 < states_.size();
        if (possible) index_ = undo ? index_ - 1 : index_ + 1;
        EXPECT_EQ(m_.beepCount(), beeps + (possible ? 0 : 1));
        // The index has already moved, so this is the state the key should have led to, or the
        // unchanged one if the bell rang.
        EXPECT_EQ(mapFileText(testing::testEditor().level), states_[index_])
            << (undo ? "undo" : "redo") << " to state " << index_;
        EXPECT_TRUE(screenMatchesFullRedraw()) << (undo ? "undo" : "redo");
    }

    HeadlessBackend& m_;
    std::mt19937 random_;
    // The model of the history: the entry at index_ is the level now, those before it can be
    // undone to and those after it redone to.
    std::vector<std::string> states_;
    std::size_t index_ = 0;
};

TEST_F(UndoTest, RandomSessionsEndWhereTheyBegan) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed gets a newly started editor, so that no level or history is left from the seed
        // before. The fixture's pointer has to follow, because typeAndRun and the session must use
        // the same backend.
        machine = &startEditorScreen();
        machine->moveTo(300, 100);
        RandomSession(*machine, seed).run(120);
        // The return inside run ends only that session; without this the next seed would still
        // start.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace tessel::testing
