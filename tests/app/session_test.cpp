// A whole session through the real start-up and main loop: dismiss the title,
// choose pieces on the toolbar, place and paint, save from the menu, and
// check the bytes of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/editor.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"
#include "ui/screen_positions.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// The file as the game reads it, written out here independently: every map
// code is two characters, "-1" or "07".
std::string expectedFile(const Level& level) {
    auto field = [](int v) {
        if (v < 0) return std::to_string(v);
        return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
    };
    std::string text = "1\r\n" + level.firstText + "\r\n" + level.secondText + "\r\n";
    for (int n = 1; n <= 4; ++n) text += field(level.levelNumbers[n]) + (n < 4 ? "," : "\r\n");
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column <= 33; ++column) text += field(level.grid(column, row)) + (column < 33 ? "," : "");
        if (row < 29) text += "\r\n";
    }
    return text;
}

// Runs in a folder of its own that holds the picture sheet, as a level designer's would.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy_file(sheetPath(), folder / "default.pcx"); }
    ScratchFolder folder;
    InFolder inFolder{folder.path()};
};

TEST_F(SessionTest, PlacePaintAndSave) {
    HeadlessBackend& m = installHeadless();
    m.wait(0.3).key("\r");  // the title box
    m.moveTo(300, 100).wait(0.1);
    m.click(slotPoint(10));                             // piece 11, a wall of style 0
    m.click(viewCellPoint(2, 5));                       // place it
    m.click(viewCellPoint(4, 5), false);                // paint a wall two cells on
    for (int i = 0; i < 8; ++i) m.click(slotPoint(1));  // scroll back to the markers
    m.click(slotPoint(2));                              // piece 65, marker A
    m.click(viewCellPoint(6, 8));
    m.click(slotPoint(17));                // the menu
    m.wait(0.1).click(menuEntryPoint(2));  // "SAVE MAP"
    m.wait(0.3).typeText("level.map").key("\r");
    m.wait(0.3).click(MenuClosePoint);  // close the menu
    m.moveTo(300, 100).wait(0.2);

    const std::unique_ptr<Editor> editor = startUp();
    EXPECT_THROW(for (;;) mainLoopPass(*editor), ScriptEnded);

    EXPECT_EQ(editor->toolbar.PieceScroll, -8);
    EXPECT_EQ(editor->toolbar.SelectedPiece, 64);
    EXPECT_EQ(editor->level.grid(3, 5), 11);
    EXPECT_EQ(editor->level.grid(5, 5), 25) << "a wall of style 0 with no wall beside it";
    EXPECT_EQ(editor->level.grid(7, 8), -1);
    EXPECT_EQ(editor->level.markerA, (CellPosition{7, 8}));

    ASSERT_TRUE(fs::exists("LEVEL.MAP")) << "the typed name is used as typed, in upper case";
    const std::string bytes = readBytes("LEVEL.MAP");
    EXPECT_EQ(bytes, expectedFile(editor->level));
    EXPECT_EQ(bytes.substr(0, 20), "1\r\n\r\n\r\n00,00,00,59\r\n");
}

}  // namespace
}  // namespace tessel::testing
