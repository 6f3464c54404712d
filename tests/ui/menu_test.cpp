// The main menu: opening and closing it, the cursor toggle, and what every
// entry does to the level and to the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/editor.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "mapfile/map_file.h"
#include "platform/file_errors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "sheet/image_banks.h"
#include "tests/support/editor_state.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/scratch_folder.h"
#include "tests/ui/ui_checks.h"
#include "ui/menu.h"
#include "ui/pointer_state.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Both corners belong to the area, as Rect::contains counts them in: 128 by 128 pixels.
const Rect MenuArea = {96, 48, 223, 175};

void clickEntry(HeadlessBackend& m, int entry) { m.click(menuEntryPoint(entry)); }
void clickClose(HeadlessBackend& m) { m.wait(0.2).click(MenuClosePoint); }
// These helpers put input into the script ahead of time; it plays once the menu runs. The waits
// give the menu or dialog time to come up first. When typed ends in Esc, the dialog is cancelled
// and the Enter arrives after it has closed.
void answer(HeadlessBackend& m, const std::string& typed) { m.wait(0.3).typeText(typed).key("\r"); }
void dismissBox(HeadlessBackend& m) { m.wait(0.3).key("\r"); }

const Block& glyphFor(char c) {
    // The cast keeps a character above 127 from becoming a negative index where char is signed.
    return testing::testEditor().banks.glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
}

// Compares the glyph's whole rectangle, its background pixels included, so a letter drawn over
// leftovers does not count as a match.
bool glyphOn(const Page& page, int x, int y, char c) {
    const Block& g = glyphFor(c);
    for (int j = 0; j < g.height; ++j)
        for (int i = 0; i < g.width; ++i)
            if (at(page, x + i, y + j) != g.at(i, j)) return false;
    return true;
}

// A level unlike the start state in every item.
void makeSomeLevel() {
    // Each marker is entered twice, as a value in the grid and as a position in the level, and the
    // two must name the same cell.
    testing::testEditor().level.grid(5, 10) = 12;
    testing::testEditor().level.grid(9, 12) = 2;
    testing::testEditor().level.markerB = {9, 12};
    testing::testEditor().level.grid(20, 7) = -3;
    testing::testEditor().level.markerA = {20, 7};
    testing::testEditor().level.levelNumbers[1] = 5;
    testing::testEditor().level.levelNumbers[2] = 3;
    testing::testEditor().level.levelNumbers[3] = 2;
    testing::testEditor().level.levelNumbers[4] = 109;
    testing::testEditor().level.firstText = "HELLO";
    testing::testEditor().level.secondText = "WORLD";
    testing::testEditor().ViewOrigin = {7, 3};
    testing::testEditor().toolbar.SelectedPiece = 20;
    testing::testEditor().toolbar.PieceScroll = 9;
    testing::testEditor().toolbar.WallStyle = 15;
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level,
                   testing::testEditor().ViewOrigin);  // the view shows it, as after editing
}

class MenuTest : public HeadlessTest {
protected:
    // The main loop hands over with the pointer where the menu button was clicked.
    void runMenuFromButton() {
        // runMenu is called directly here, without the main loop, so the mouse state that the loop
        // would have left behind is filled in by hand.
        testing::testEditor().pointer.MouseState = {0, 0, static_cast<std::int16_t>(slotPoint(17).x),
                                                    static_cast<std::int16_t>(slotPoint(17).y)};
        runMenu(testing::testEditor().parts());
    }

    // Copies the drawing page once the menu is up, before anything else runs.
    void lookAtFirstMenu() {
        machine->wait(0.05).call([this] { firstMenu = drawingPage(); });
    }
    // Once whatever was scripted before has had time to run.
    void lookAt(Page& page) {
        // The lambda keeps a reference to page and runs later, so the page must outlive the menu
        // run; the tests declare theirs before calling runMenuFromButton().
        machine->wait(0.3).call([&page] { page = drawingPage(); });
    }

    // Declared before inFolder so that it is destroyed after it: the working folder is switched
    // back first, then the scratch folder is removed.
    ScratchFolder folder;
    InFolder inFolder{folder.path()};  // typed names are upper case and relative
    Page firstMenu{};
};

TEST_F(MenuTest, ClosingRightAfterOpeningLeavesBothPagesAsBefore) {
    // Through the real main loop: settle, then click the menu button and the close box.
    machine->moveTo(300, 100).wait(0.05);
    // The loop has no end of its own. ScriptEnded, thrown when the scripted input has run out, is
    // what stops it, and the pages then show the settled screen.
    EXPECT_THROW(for (;;) mainLoopPass(testing::testEditor()), ScriptEnded);
    const Page drawn = drawingPage(), shown = visiblePage();

    machine->click(slotPoint(17)).wait(0.1);
    lookAtFirstMenu();
    clickClose(*machine);
    machine->wait(0.1);
    EXPECT_THROW(for (;;) mainLoopPass(testing::testEditor()), ScriptEnded);

    // Without this check the two comparisons below would also pass if the click had not opened the
    // menu.
    EXPECT_NE(changedInside(drawn, firstMenu, MenuArea), 0) << "the menu was open";
    EXPECT_TRUE(samePage(drawn, drawingPage()));
    EXPECT_TRUE(samePage(shown, visiblePage()));
}

TEST_F(MenuTest, MenuPicture) {
    lookAtFirstMenu();
    clickClose(*machine);
    runMenuFromButton();
    EXPECT_TRUE(glyphOn(firstMenu, 132, 55, 'O')) << "the title";
    EXPECT_TRUE(glyphOn(firstMenu, 132, 75, 'N'));
    EXPECT_TRUE(glyphOn(firstMenu, 128, 92, 'O'));
    EXPECT_TRUE(glyphOn(firstMenu, 116, 160, 'E'));
    // The corner pixels of six boxes, 17 pixels apart. Box 0 runs from y 70 to 87 and box 1 starts
    // at 87, so neighbours share a border line; the last ends at 172.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(at(firstMenu, 101, 17 * i + 70), 8) << i;
        EXPECT_EQ(at(firstMenu, 218, 17 * i + 87), 8) << i;
    }
    // Opposite corners of one more box, 18 by 18 pixels, at the top right of the menu.
    EXPECT_EQ(at(firstMenu, 201, 51), 8);
    EXPECT_EQ(at(firstMenu, 218, 68), 8);
}

TEST_F(MenuTest, HighlightReachesTheVisiblePageOnly) {
    bool checked = false;
    lookAtFirstMenu();
    // The left button goes down and stays down, so the callback looks at the menu while entry 2 is
    // still highlighted. That entry's bar starts at y 17 * 2 + 70 = 104.
    machine->moveTo(menuEntryPoint(2)).buttons(true, false).wait(0.2).call([&] {
        const Page drawn = drawingPage();
        EXPECT_TRUE(samePage(firstMenu, drawn)) << "the drawing page has no highlight";
        EXPECT_TRUE(xorBlockAt(drawn, 1, 101, 17 * 2 + 70, testing::testEditor().banks.menuBarImage.slot(0)));
        checked = true;
    });
    machine->buttons(false, false);
    // Letting go on entry 2 carries the command out and opens its file name dialog, so Esc has to
    // cancel it before the close box can be clicked.
    answer(*machine, "\x1b");
    clickClose(*machine);
    runMenuFromButton();
    // Expectations inside a callback that did not run would pass unnoticed; the flag shows that it
    // ran.
    EXPECT_TRUE(checked);
}

struct BandCase {
    int mouseY;
    char promptStart;  // first letter of the dialog's prompt, 0 for "NEW MAP"
};

TEST_F(MenuTest, EntryBandsLieAboveTheDrawnBoxes) {
    // From entry 1 on, a band starts at y 69 + 17 * entry: 86, 103, 120, 137, 154. That is one
    // pixel above the drawn box, whose top is at 87 for entry 1. The rows test both sides of the
    // first borders, 85 against 86 and 102 against 103, and 153 as the last line of entry 4.
    const BandCase bands[] = {{85, 0}, {86, 'O'}, {102, 'O'}, {103, 'S'}, {120, 'F'}, {153, 'S'}};
    for (const BandCase& band : bands) {
        makeSomeLevel();
        Page shown{};
        machine->wait(0.05).click(menuEntryPoint(0).x, band.mouseY);
        lookAt(shown);
        // NEW MAP asks nothing, so there is no dialog to cancel in that case.
        if (band.promptStart != 0) machine->wait(0.1).key("\x1b");
        clickClose(*machine);
        runMenuFromButton();
        if (band.promptStart == 0) {
            // makeSomeLevel() had set this number to 109, so 59 shows that the reset took place.
            EXPECT_EQ(testing::testEditor().level.levelNumbers[4], 59) << "y " << band.mouseY << " is NEW MAP";
        } else {
            EXPECT_TRUE(glyphOn(shown, 72, 96, band.promptStart)) << "y " << band.mouseY;
        }
    }
}

TEST_F(MenuTest, NewMapResetsEverythingAndRedrawsTheScreen) {
    // Both references are taken before the level is changed, from the editor as the fixture sets
    // it up.
    const Page start = drawingPage();
    const EditorState fresh = currentEditorState();
    makeSomeLevel();
    fillBox(6, 26, 314, 198, 4);  // a screen that must be replaced
    Page afterCommand{};
    lookAtFirstMenu();
    clickEntry(*machine, 0);
    lookAt(afterCommand);
    clickClose(*machine);
    runMenuFromButton();

    EXPECT_EQ(currentEditorState(), fresh);
    EXPECT_TRUE(samePage(start, drawingPage())) << "the start screen again";
    // Compared inside the menu's area alone: around it the first copy still shows the filled box,
    // while the second shows the new map.
    EXPECT_TRUE(sameInside(firstMenu, afterCommand, MenuArea)) << "the menu is drawn again";
}

TEST_F(MenuTest, OpenMapLoadsTheFileAndRedrawsEverything) {
    makeSomeLevel();
    saveMap(testing::testEditor().files, testing::testEditor().level, "LEVEL1.MAP");
    const EditorState saved = currentEditorState();
    // The level and the toolbar are changed after saving, so that the expected values can come
    // only from loading and resetting, not from what was there before.
    testing::testEditor().level = Level{};
    testing::testEditor().level.grid(30, 20) = 40;
    testing::testEditor().ViewOrigin = {-5, 4};
    testing::testEditor().toolbar.PieceScroll = 4;
    testing::testEditor().toolbar.SelectedPiece = 7;
    testing::testEditor().toolbar.WallStyle = 30;

    Page afterCommand{};
    lookAtFirstMenu();
    clickEntry(*machine, 1);
    // Typed in lower case on purpose: the dialog turns it into LEVEL1.MAP, the name the file was
    // saved under.
    answer(*machine, "level1.map");
    lookAt(afterCommand);
    clickClose(*machine);
    runMenuFromButton();

    // The level's own items must match the saved state, while the view and the toolbar go back to
    // their start values whatever they were at the time of saving.
    EditorState expected = saved;
    expected.viewColumn = 0;
    expected.viewRow = 0;
    expected.selected = 2;
    expected.scroll = 0;
    expected.wallStyle = 0;
    EXPECT_EQ(currentEditorState(), expected);
    EXPECT_TRUE(glyphOn(afterCommand, 264, 8, '1')) << "the toolbar shows the loaded numbers";
    EXPECT_TRUE(sameInside(firstMenu, afterCommand, MenuArea)) << "the menu is drawn again";
    // Closing the menu uncovers the new screen.
    const Page closed = drawingPage();
    // Draws the toolbar and the map again over the closed menu's screen. If a part had stayed old
    // after loading, this would change the page and the comparison with the copy would fail.
    drawToolbar(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level);
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    EXPECT_TRUE(samePage(closed, drawingPage()));
}

struct KeptCase {
    const char* name;
    int entry;
    std::string typed;
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
};

class MenuKeepsTest : public MenuTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(MenuKeepsTest, LevelAndMenuStayAsTheyWere) {
    const KeptCase& c = GetParam();
    makeSomeLevel();
    const EditorState before = currentEditorState();
    const Page screen = drawingPage();
    Page afterCommand{};
    lookAtFirstMenu();
    clickEntry(*machine, c.entry);
    answer(*machine, c.typed);
    lookAt(afterCommand);
    clickClose(*machine);
    runMenuFromButton();
    EXPECT_EQ(currentEditorState(), before);
    // The whole page is compared, since nothing around the menu may change either.
    EXPECT_TRUE(samePage(firstMenu, afterCommand)) << "the dialog's area is put back";
    EXPECT_TRUE(samePage(screen, drawingPage()));
}

// An empty typed text means that Enter alone is pressed. That leaves things alone for file names
// but not for the level texts, where it sets an empty text, so the two text entries appear here
// with Esc only.
const KeptCase keptCases[] = {
    {"open cancelled", 1, "x\x1b"},     {"open with an empty name", 1, ""},     {"save cancelled", 2, "x\x1b"},
    {"save with an empty name", 2, ""}, {"first text cancelled", 3, "abc\x1b"}, {"second text cancelled", 4, "abc\x1b"},
};

INSTANTIATE_TEST_SUITE_P(Commands, MenuKeepsTest, ::testing::ValuesIn(keptCases), caseName);

TEST_F(MenuTest, SaveMapWritesTheFile) {
    makeSomeLevel();
    const EditorState before = currentEditorState();
    Page afterCommand{};
    lookAtFirstMenu();
    clickEntry(*machine, 2);
    answer(*machine, "saved.map");
    lookAt(afterCommand);
    clickClose(*machine);
    runMenuFromButton();

    ASSERT_TRUE(fs::exists("SAVED.MAP"));
    // The expected bytes are made from the level in memory, so this checks that the menu writes
    // what mapFileText() gives, not the format itself.
    EXPECT_EQ(readBytes("SAVED.MAP"), mapFileText(testing::testEditor().level));
    EXPECT_EQ(currentEditorState(), before);
    EXPECT_TRUE(samePage(firstMenu, afterCommand));
}

// A file that cannot be opened or saved: the box says why, and the level,
// the map view and the menu stay as they were.
struct RefusedCase {
    const char* name;
    int entry;
    std::string typed;
    int code;
    // Looked up in the working folder, which is the test's own scratch folder, so a file from
    // another run cannot turn up there.
    std::string leftBehind;  // a name that must not exist afterwards
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class MenuRefusesTest : public MenuTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MenuRefusesTest, ShowsTheErrorAndChangesNothing) {
    const RefusedCase& c = GetParam();
    makeSomeLevel();
    const EditorState before = currentEditorState();
    const Page screen = drawingPage();
    Page box{}, afterBox{};
    lookAtFirstMenu();
    clickEntry(*machine, c.entry);
    answer(*machine, c.typed);
    // Added to the waits in answer() and lookAt(), so that the error box has had time to appear
    // before the copy.
    machine->wait(0.2);
    lookAt(box);
    dismissBox(*machine);
    lookAt(afterBox);
    clickClose(*machine);
    runMenuFromButton();

    EXPECT_FALSE(fs::exists(c.leftBehind));
    EXPECT_EQ(currentEditorState(), before);
    // "ERROR nn:TEXT" from pixel 72: the code at 120 and 128, the text from 144.
    const std::string message = errorMessage(c.code);
    // "ERROR " takes 6 characters, the code 2 and the colon 1, which makes 9. So the digits are
    // characters 6 and 7, and the text starts at 9. At 8 pixels a character from 72, that gives x
    // 120, 128 and 144. The check relies on a code of two digits, as 53 and 76 are.
    ASSERT_EQ(message.substr(0, 9), "ERROR " + std::to_string(c.code) + ":");
    EXPECT_TRUE(glyphOn(box, 72, 104, 'E'));
    EXPECT_TRUE(glyphOn(box, 120, 104, message[6]));
    EXPECT_TRUE(glyphOn(box, 128, 104, message[7]));
    EXPECT_TRUE(glyphOn(box, 144, 104, message[9]));
    // The menu stands again, whole, over the unchanged map view.
    EXPECT_TRUE(samePage(firstMenu, afterBox));
    EXPECT_TRUE(samePage(screen, drawingPage()));
}

// The second case also shows that saving does not create the folder it was asked to save into.
INSTANTIATE_TEST_SUITE_P(Files, MenuRefusesTest,
                         ::testing::Values(RefusedCase{"OpenMapOfAMissingFile", 1, "nosuch.map", 53, "NOSUCH.MAP"},
                                           RefusedCase{"SaveMapIntoAMissingFolder", 2, "nofolder/x.map", 76,
                                                       "NOFOLDER"}),
                         caseName);

struct TextCase {
    const char* name;
    int entry;
    std::string typed;
    std::string result;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class MenuTextTest : public MenuTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MenuTextTest, SetsTheTextAndPutsTheDialogAreaBack) {
    const TextCase& c = GetParam();
    testing::testEditor().level.firstText = "OLD ONE";
    testing::testEditor().level.secondText = "OLD TWO";
    Page dialog{}, afterCommand{};
    lookAtFirstMenu();
    clickEntry(*machine, c.entry);
    // Copied before the answer is typed, while the dialog still shows the old text.
    lookAt(dialog);
    answer(*machine, c.typed);
    lookAt(afterCommand);
    clickClose(*machine);
    runMenuFromButton();

    EXPECT_EQ(c.entry == 3 ? testing::testEditor().level.firstText : testing::testEditor().level.secondText, c.result);
    // The text that was not edited must stay as it was, which catches an entry that writes to the
    // wrong one.
    EXPECT_EQ(c.entry == 3 ? testing::testEditor().level.secondText : testing::testEditor().level.firstText,
              c.entry == 3 ? "OLD TWO" : "OLD ONE");
    EXPECT_TRUE(glyphOn(dialog, 72, 86, 'O')) << "the current text is shown";
    // The fifth character, 4 * 8 pixels right of 72, is the first in which OLD ONE and OLD TWO
    // differ, so it tells which text the dialog shows.
    EXPECT_TRUE(glyphOn(dialog, 104, 86, c.entry == 3 ? 'O' : 'T'));
    EXPECT_TRUE(glyphOn(dialog, 72, 96, c.entry == 3 ? 'F' : 'S'));
    EXPECT_TRUE(samePage(firstMenu, afterCommand));
}

// A refused character is dropped and typing goes on: a"b becomes AB. Confirming an empty line
// clears the text, unlike Esc, which keeps it.
const TextCase textCases[] = {
    {"first text typed", 3, "new one", "NEW ONE"},
    {"first text confirmed empty", 3, "", ""},
    {"first text refuses the double quote", 3, "a\"b", "AB"},
    {"second text typed", 4, "level two", "LEVEL TWO"},
    {"second text confirmed empty", 4, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, MenuTextTest, ::testing::ValuesIn(textCases), caseName);

TEST_F(MenuTest, ExitEditorLeavesWithTheFarewellLine) {
    makeSomeLevel();
    // No click on the close box follows, because this entry leaves through an exception and the
    // menu does not return.
    clickEntry(*machine, 5);
    try {
        runMenuFromButton();
        FAIL() << "the menu returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
    EXPECT_TRUE(machine->inTextMode());
    ASSERT_EQ(machine->printedLines().size(), 1u);
    EXPECT_EQ(machine->printedLines()[0], "FOR MORE FUN VISIT MY OWN PAGE");
    // Leaving does not save the level that makeSomeLevel() set up.
    EXPECT_FALSE(fs::exists("SAVED.MAP"));
}

TEST_F(MenuTest, RightClickSwitchesBetweenCrosshairAndArrow) {
    const EditorState before = currentEditorState();
    // 99 is none of the expected values, so a callback that did not run makes the test fail.
    int shapeAfterFirst = 99, shapeAfterSecond = 99, customAfterFirst = 99;
    lookAtFirstMenu();
    // The false asks for the right button. The callbacks read the cursor while the menu is still
    // open, between the first and the second switch and again after the second.
    machine->wait(0.05).click(100, 150, false);
    machine->wait(0.05).call([&] {
        shapeAfterFirst = mouseCursorShape();
        customAfterFirst = testing::testEditor().pointer.customCursor;
    });
    // The map outside the menu does not react to a left click.
    machine->wait(0.05).click(60, 150);
    Page afterClicks{};
    lookAt(afterClicks);
    machine->wait(0.05).click(100, 150, false);
    machine->wait(0.05).call([&] { shapeAfterSecond = mouseCursorShape(); });
    clickClose(*machine);
    runMenuFromButton();

    // The flag and the shape go together: 0 with the arrow's -1, and 1 with the crosshair's 0.
    EXPECT_EQ(customAfterFirst, 0);
    EXPECT_EQ(shapeAfterFirst, -1) << "the driver's standard arrow";
    EXPECT_EQ(shapeAfterSecond, 0) << "the crosshair";
    EXPECT_EQ(testing::testEditor().pointer.customCursor, 1);
    EXPECT_EQ(currentEditorState(), before);
    EXPECT_TRUE(samePage(firstMenu, afterClicks));
}

TEST_F(MenuTest, ArrowTogglePutsThePointerBack) {
    machine->wait(0.05).moveTo(100, 150).buttons(false, true).wait(0.1).buttons(false, false).wait(0.1);
    // The position has to be read in the script, before the click on the close box moves the
    // pointer away.
    machine->call([&] {
        EXPECT_EQ(mousePosition().x, 100);
        EXPECT_EQ(mousePosition().y, 150);
    });
    clickClose(*machine);
    runMenuFromButton();
    // Shows that the right button did switch the cursor; otherwise an unmoved pointer would prove
    // nothing.
    EXPECT_EQ(testing::testEditor().pointer.customCursor, 0);
}

}  // namespace
}  // namespace tessel::testing
