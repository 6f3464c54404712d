// "SAVE MAP" over a file that is not the level's own keeps the file first:
// the last few versions of each name, in the folder set for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "map/level.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "mapfile/replaced_files.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

using testing::readBytes;
using testing::writeBytes;

class ReplacedFiles : public testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        files.setReplacedFilesFolder(folder / "kept");
        files.start(history, level);
    }
    Level level;
    LevelFiles files;
    LevelHistory history;
    testing::ScratchFolder folder;
    testing::InFolder here{folder.path()};
};

TEST_F(ReplacedFiles, AFileOfAnotherLevelIsKeptBeforeItIsReplaced) {
    writeBytes("OTHER.MAP", "another level");
    saveMap(files, level, "OTHER.MAP");
    EXPECT_EQ(readBytes(folder / "kept/OTHER.MAP"), "another level");
    EXPECT_EQ(readBytes("OTHER.MAP"), mapFileText(level));
}

// Saving the level to its own file again, or to a new name, keeps nothing.
TEST_F(ReplacedFiles, TheLevelsOwnFileAndNewNamesAreNotKept) {
    saveMap(files, level, "NEW.MAP");
    level.firstText = "CHANGED";
    saveMap(files, level, "NEW.MAP");
    EXPECT_FALSE(std::filesystem::exists(folder / "kept"));
}

TEST_F(ReplacedFiles, TheLastFewVersionsOfANameAreKeptNewestFirst) {
    for (int n = 1; n <= KeptVersions + 2; ++n) {
        writeBytes("SAME.MAP", "version " + std::to_string(n));
        files.hasNoFile(level);  // each time another level's file
        saveMap(files, level, "SAME.MAP");
    }
    EXPECT_EQ(readBytes(folder / "kept/SAME.MAP"), "version " + std::to_string(KeptVersions + 2));
    for (int v = 1; v < KeptVersions; ++v)
        EXPECT_EQ(readBytes(folder / ("kept/SAME.MAP." + std::to_string(v))),
                  "version " + std::to_string(KeptVersions + 2 - v));
    EXPECT_FALSE(std::filesystem::exists(folder / ("kept/SAME.MAP." + std::to_string(KeptVersions))));
}

// When the copy cannot be made, the save does not happen: the file stays.
TEST_F(ReplacedFiles, ACopyThatCannotBeMadeStopsTheSave) {
    writeBytes("kept", "a file where the folder should be");
    writeBytes("OTHER.MAP", "another level");
    EXPECT_ANY_THROW(saveMap(files, level, "OTHER.MAP"));
    EXPECT_EQ(readBytes("OTHER.MAP"), "another level");
}

}  // namespace
}  // namespace tessel
