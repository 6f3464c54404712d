// Which file the level belongs to, whether it has unsaved changes, and the
// window title that says both.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "map/editor_level.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"

namespace tessel::testing {
namespace {

struct TitleCase {
    const char* name;
    std::function<void(ScratchFolder&)> steps;
    const char* title;
    bool unsaved;
};

const TitleCase titleCases[] = {
    {"a new level has no file", [](ScratchFolder&) {}, "TESSEL", false},
    {"an edit without a file", [](ScratchFolder&) { editorLevel().grid(3, 4) = 7; }, "*TESSEL", true},
    {"a text edit counts", [](ScratchFolder&) { editorLevel().firstText = "HI"; }, "*TESSEL", true},
    {"a level number counts", [](ScratchFolder&) { editorLevel().levelNumbers[4] = 69; }, "*TESSEL", true},
    {"saved",
     [](ScratchFolder& f) {
         editorLevel().grid(3, 4) = 7;
         saveMap(editorLevel(), f / "LEVEL1.MAP");
     },
     "LEVEL1.MAP - TESSEL", false},
    {"edited after the save",
     [](ScratchFolder& f) {
         saveMap(editorLevel(), f / "LEVEL1.MAP");
         editorLevel().grid(3, 4) = 7;
     },
     "*LEVEL1.MAP - TESSEL", true},
    {"an edit undone back to the saved level",
     [](ScratchFolder& f) {
         saveMap(editorLevel(), f / "LEVEL1.MAP");
         const tessel::Level saved = editorLevel();
         editorLevel().grid(3, 4) = 7;
         editorLevel().levelNumbers[1] = 3;
         editorLevel() = saved;
     },
     "LEVEL1.MAP - TESSEL", false},
    {"opened, with the name as it is on disk",
     [](ScratchFolder& f) {
         saveMap(editorLevel(), f / "lower.map");
         levelHasNoFile(editorLevel());
         editorLevel().grid(3, 4) = 7;
         loadMap(editorLevel(), f / "LOWER.MAP");
     },
     "lower.map - TESSEL", false},
    {"a new map after a save",
     [](ScratchFolder& f) {
         saveMap(editorLevel(), f / "LEVEL1.MAP");
         resetEditorLevel();
         levelHasNoFile(editorLevel());
     },
     "TESSEL", false},
};

class LevelFileTitle : public ::testing::TestWithParam<TitleCase> {
protected:
    void SetUp() override {
        resetEditorLevel();
        levelHasNoFile(editorLevel());
    }
    ScratchFolder folder;
};

TEST_P(LevelFileTitle, SaysTheFileAndWhetherItHasUnsavedChanges) {
    GetParam().steps(folder);
    EXPECT_EQ(levelWindowTitle(editorLevel()), GetParam().title);
    EXPECT_EQ(levelHasUnsavedChanges(editorLevel()), GetParam().unsaved);
}

INSTANTIATE_TEST_SUITE_P(States, LevelFileTitle, ::testing::ValuesIn(titleCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(LevelFile, ASaveUnderAnotherNameTellsWhichFileTheLevelLeft) {
    ScratchFolder folder;
    resetEditorLevel();
    levelHasNoFile(editorLevel());
    saveMap(editorLevel(), folder / "A.MAP");
    EXPECT_EQ(takeFileLeftBySave(), "") << "a level without a file left none";
    saveMap(editorLevel(), folder / "A.MAP");
    EXPECT_EQ(takeFileLeftBySave(), "") << "saved to the same file";
    saveMap(editorLevel(), folder / "B.MAP");
    EXPECT_EQ(takeFileLeftBySave(), folder / "A.MAP");
    EXPECT_EQ(takeFileLeftBySave(), "") << "told once";
    loadMap(editorLevel(), folder / "A.MAP");
    EXPECT_EQ(takeFileLeftBySave(), "") << "opening leaves no file behind";
}

}  // namespace
}  // namespace tessel::testing
