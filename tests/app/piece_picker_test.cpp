// The piece picker, driven through the main loop: a click on a piece gives
// exactly what choosing it on the palette gives, and a picker closed again
// leaves the picture as it was.
#include <gtest/gtest.h>

#include <set>

#include "app/editor.h"
#include "platform/screen.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_checks.h"
#include "ui/piece_picker.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel {
namespace {

using testing::HeadlessTest;
using testing::runScript;
using testing::sameInside;
using testing::samePage;

constexpr testing::Rect Toolbar{0, 0, ScreenWidth - 1, 25};

struct Chosen {
    int selected, wallStyle, scroll;
    Page page;
};

Chosen chosenNow() {
    return Chosen{testing::testEditor().toolbar.SelectedPiece, testing::testEditor().toolbar.WallStyle,
                  testing::testEditor().toolbar.PieceScroll, drawingPage()};
}

class PiecePicker : public HeadlessTest {
protected:
    void clickInPicker(int piece) {
        const PickerCell cell = pickerCellOf(piece);
        machine->key("\t").wait(0.2).click(2 * (cell.x + 8), cell.y + 8).wait(0.2).moveTo(300, 100).wait(0.1);
        runScript();
    }
};

TEST_F(PiecePicker, EveryPieceHasItsOwnCell) {
    std::set<std::pair<int, int>> cells;
    for (int piece = 3; piece <= 72; ++piece) {
        const PickerCell cell = pickerCellOf(piece);
        EXPECT_TRUE(cells.insert({cell.x, cell.y}).second) << piece;
        EXPECT_EQ(pickerPieceAt(cell.x, cell.y), piece);
        EXPECT_EQ(pickerPieceAt(cell.x + 15, cell.y + 15), piece);
        EXPECT_EQ(pickerPieceAt(cell.x + 16, cell.y), std::nullopt) << "the grid line after " << piece;
    }
}

// The same selection, wall style and palette as clicking the arrows until
// the piece shows and then clicking it; the toolbar looks the same too.
TEST_F(PiecePicker, AClickChoosesEveryPieceAsThePaletteWould) {
    for (int piece = 3; piece <= 72; ++piece) {
        SetUp();
        clickInPicker(piece);
        const Chosen picked = chosenNow();
        EXPECT_TRUE(testing::screenMatchesFullRedraw()) << "the map view is back after " << piece;

        SetUp();
        const int slot = wrapPiece(piece - testing::testEditor().toolbar.PieceScroll) - 1;
        if (slot < 2 || slot > 10)
            for (int step = 0; step < piece - 3; ++step)
                toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level,
                              11, -1);
        toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level,
                      wrapPiece(piece - testing::testEditor().toolbar.PieceScroll) - 1, -1);
        const Chosen palette = chosenNow();
        EXPECT_EQ(picked.selected, palette.selected) << piece;
        EXPECT_EQ(picked.selected, piece - 1);
        EXPECT_EQ(picked.wallStyle, palette.wallStyle) << piece;
        EXPECT_EQ(picked.scroll, palette.scroll) << piece;
        EXPECT_TRUE(sameInside(palette.page, picked.page, Toolbar)) << piece;
    }
}

// Escape, Tab again, a click beside the pieces and the right button all close
// it without choosing; the picture is then exactly what it was.
TEST_F(PiecePicker, ClosedWithoutChoosingLeavesThePictureAsItWas) {
    const Page before = drawingPage();
    const struct {
        const char* how;
        void (*close)(HeadlessBackend&);
    } cases[] = {
        {"Escape", [](HeadlessBackend& m) { m.key("\x1b"); }},
        {"Tab", [](HeadlessBackend& m) { m.key("\t"); }},
        {"a click beside the pieces", [](HeadlessBackend& m) { m.click(2 * 200, 120); }},
        {"the right button on a piece", [](HeadlessBackend& m) { m.click(2 * 30, 60, false); }},
    };
    for (const auto& c : cases) {
        SetUp();
        machine->moveTo(300, 100).key("\t").wait(0.2);
        c.close(*machine);
        machine->wait(0.2).moveTo(300, 100).wait(0.1);
        runScript();
        EXPECT_EQ(testing::testEditor().toolbar.SelectedPiece, 2) << c.how;
        EXPECT_TRUE(samePage(before, drawingPage())) << c.how;
    }
}

}  // namespace
}  // namespace tessel
