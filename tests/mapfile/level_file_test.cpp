// Which file the level belongs to, whether it has unsaved changes, and the
// window title that says both.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

// One state to reach and what the title must say of it. The name also becomes the name of the
// test, so two cases may not share one.
struct TitleCase {
    const char* name;
    // Runs after SetUp, so it starts from an empty level without a file.
    std::function<void(ScratchFolder&)> steps;
    const char* title;
    bool unsaved;
};

const TitleCase titleCases[] = {
    {"a new level has no file", [](ScratchFolder&) {}, "TESSEL", false},
    {"an edit without a file", [](ScratchFolder&) { testing::scratchLevel().grid(3, 4) = 7; }, "*TESSEL", true},
    {"a text edit counts", [](ScratchFolder&) { testing::scratchLevel().firstText = "HI"; }, "*TESSEL", true},
    {"a level number counts", [](ScratchFolder&) { testing::scratchLevel().levelNumbers[4] = 69; }, "*TESSEL", true},
    {"saved",
     [](ScratchFolder& f) {
         testing::scratchLevel().grid(3, 4) = 7;
         saveMap(testing::scratchFiles(), testing::scratchLevel(), f / "LEVEL1.MAP");
     },
     "LEVEL1.MAP - TESSEL", false},
    {"edited after the save",
     [](ScratchFolder& f) {
         saveMap(testing::scratchFiles(), testing::scratchLevel(), f / "LEVEL1.MAP");
         testing::scratchLevel().grid(3, 4) = 7;
     },
     "*LEVEL1.MAP - TESSEL", true},
    {"an edit undone back to the saved level",
     [](ScratchFolder& f) {
         saveMap(testing::scratchFiles(), testing::scratchLevel(), f / "LEVEL1.MAP");
         const tessel::Level saved = testing::scratchLevel();
         testing::scratchLevel().grid(3, 4) = 7;
         testing::scratchLevel().levelNumbers[1] = 3;
         // The whole level is put back by plain assignment, which tells scratchFiles nothing. The
         // star must go all the same, so changes have to be found by comparing levels, not by
         // noting edits.
         testing::scratchLevel() = saved;
     },
     "LEVEL1.MAP - TESSEL", false},
    {"opened, with the name as it is on disk",
     [](ScratchFolder& f) {
         saveMap(testing::scratchFiles(), testing::scratchLevel(), f / "lower.map");
         // The level lets go of lower.map, so the file name in the title can only come from the
         // load, which is asked for LOWER.MAP.
         testing::scratchFiles().hasNoFile(testing::scratchLevel());
         testing::scratchLevel().grid(3, 4) = 7;
         loadMap(testing::scratchFiles(), testing::scratchLevel(), f / "LOWER.MAP");
     },
     "lower.map - TESSEL", false},
    {"a new map after a save",
     [](ScratchFolder& f) {
         saveMap(testing::scratchFiles(), testing::scratchLevel(), f / "LEVEL1.MAP");
         testing::scratchLevel() = Level{};
         // Assigning a new level does not change which file it belongs to; this call drops
         // LEVEL1.MAP from the title.
         testing::scratchFiles().hasNoFile(testing::scratchLevel());
     },
     "TESSEL", false},
};

class LevelFileTitle : public ::testing::TestWithParam<TitleCase> {
protected:
    // The scratch level and its file state outlive a test, so each case clears both; otherwise the
    // steps would start from whatever the case before left.
    void SetUp() override {
        testing::scratchLevel() = Level{};
        testing::scratchFiles().hasNoFile(testing::scratchLevel());
    }
    ScratchFolder folder;
};

TEST_P(LevelFileTitle, SaysTheFileAndWhetherItHasUnsavedChanges) {
    GetParam().steps(folder);
    EXPECT_EQ(testing::scratchFiles().windowTitle(testing::scratchLevel()), GetParam().title);
    EXPECT_EQ(testing::scratchFiles().hasUnsavedChanges(testing::scratchLevel()), GetParam().unsaved);
}

// GoogleTest takes only letters, digits and underscores in these names, so "a text edit counts"
// becomes a_text_edit_counts.
INSTANTIATE_TEST_SUITE_P(States, LevelFileTitle, ::testing::ValuesIn(titleCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The calls build on each other: the saves go to A, A and B, and only the move from A to B leaves
// a file behind.
TEST(LevelFile, ASaveUnderAnotherNameTellsWhichFileTheLevelLeft) {
    ScratchFolder folder;
    testing::scratchLevel() = Level{};
    testing::scratchFiles().hasNoFile(testing::scratchLevel());
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "A.MAP");
    EXPECT_EQ(testing::scratchFiles().takeFileLeftBySave(), "") << "a level without a file left none";
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "A.MAP");
    EXPECT_EQ(testing::scratchFiles().takeFileLeftBySave(), "") << "saved to the same file";
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "B.MAP");
    EXPECT_EQ(testing::scratchFiles().takeFileLeftBySave(), folder / "A.MAP");
    // Taking the name clears it, so a second call gives an empty string.
    EXPECT_EQ(testing::scratchFiles().takeFileLeftBySave(), "") << "told once";
    // The level belongs to B.MAP here, so the load does change its file, yet none is reported as
    // left.
    loadMap(testing::scratchFiles(), testing::scratchLevel(), folder / "A.MAP");
    EXPECT_EQ(testing::scratchFiles().takeFileLeftBySave(), "") << "opening leaves no file behind";
}

}  // namespace
}  // namespace tessel::testing
