// The editor as one object: each one starts as start-up leaves an editor,
// whatever the one before it did, and owns what it changes.
#include <gtest/gtest.h>

#include "app/editor.h"
#include "map/level.h"
#include "map/level_history.h"
#include "platform/screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_checks.h"

namespace tessel {
namespace {

// Everything an editor keeps between passes, changed from how it starts.
void useEditor(Editor& editor) {
    // The values here and below differ from those a fresh editor is checked for, so a field
    // carried over would be noticed.
    editor.toolbar = {20, 15, 9};
    editor.pointer.MouseState = {-1, 0, 300, 100};
    editor.pointer.clickSpot = {300, 100};
    editor.pointer.customCursor = 0;
    editor.pointer.cursorChanged = 1;
    editor.ViewOrigin = {7, 3};
    editor.leftDrag = {true, {3, 4}, {7, 3}};
    editor.rightDrag = {true, {5, 6}, {7, 3}};
    editor.blockGestures.selection = MapRect{2, 3, 4, 5};
    editor.blockGestures.ownCopy = "12,12";
    editor.findingsShown = 4;
    // The stroke opens before the cell changes and ends after it, which leaves one undoable step.
    // It is ended but not reset, so the optional still holds it. The level is the test editor's,
    // so the editor passed in must be that one too.
    editor.stroke.emplace(editor.history, testing::testEditor().level);
    testing::testEditor().level.grid(5, 5) = 12;
    editor.stroke->end();
}

TEST(EditorStart, AFreshEditorBeginsAsStartUpLeavesItWhateverTheOneBeforeDid) {
    testing::startEditorScreen();
    // A copy, since the second start draws over the page.
    const Page firstScreen = drawingPage();
    useEditor(testing::testEditor());
    // Without a step here, finding none after the restart would prove nothing.
    ASSERT_EQ(testing::testEditor().history.undoableSteps(), 1u);

    testing::startEditorScreen();
    // Taken after the restart, so that it refers to the new editor and not the one before.
    const Editor& fresh = testing::testEditor();
    EXPECT_EQ(fresh.toolbar.SelectedPiece, 2);
    EXPECT_EQ(fresh.toolbar.WallStyle, 0);
    EXPECT_EQ(fresh.toolbar.PieceScroll, 0);
    EXPECT_EQ(fresh.pointer.MouseState.x, 0);
    EXPECT_EQ(fresh.pointer.MouseState.left, 0);
    EXPECT_EQ(fresh.pointer.clickSpot.x, 0);
    EXPECT_EQ(fresh.pointer.customCursor, 1);
    EXPECT_EQ(fresh.pointer.cursorChanged, 0);
    EXPECT_EQ(fresh.ViewOrigin.column, 0);
    EXPECT_EQ(fresh.ViewOrigin.row, 0);
    EXPECT_FALSE(fresh.leftDrag.held);
    EXPECT_FALSE(fresh.rightDrag.held);
    EXPECT_FALSE(selectedBlock(fresh.blockGestures).has_value());
    EXPECT_TRUE(fresh.blockGestures.ownCopy.empty());
    EXPECT_EQ(fresh.findingsShown, 0u);
    EXPECT_FALSE(fresh.stroke.has_value());
    EXPECT_EQ(fresh.history.undoableSteps(), 0u) << "the history is the new editor's own";
    EXPECT_FALSE(fresh.history.stepOpen());
    // The cell set to 12 must be gone as well.
    EXPECT_EQ(testing::testEditor().level, Level{});
    EXPECT_TRUE(testing::samePage(firstScreen, drawingPage())) << "the same first screen";
}

}  // namespace
}  // namespace tessel
