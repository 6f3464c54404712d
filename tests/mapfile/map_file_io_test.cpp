// saveMap and loadMap through the file system: a save that fails leaves the
// old file as it was, a load that fails leaves the level as it was, and typed
// names find their files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "mapfile/file_access.h"
#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

class MapFileIo : public ::testing::Test {
protected:
    ScratchFolder folder;
    // A complete map file: first line, two text lines, four numbers and 30 rows. Its text OLD sets
    // it apart from the levels saved over it, so a replaced file cannot pass for the old one.
    const std::string oldMap = "1\r\nOLD\r\n\r\n00,00,00,59\r\n" + rowsOfZeros();
};

TEST_F(MapFileIo, SavesTheBytesAndLoadsThemBack) {
    setDistinctiveLevel();
    // The copy is needed because the level is cleared before the load; the comparison then shows
    // that the file alone brought everything back.
    const Level saved = testing::scratchLevel();
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "LEVEL1.MAP");
    EXPECT_EQ(readBytes(folder / "LEVEL1.MAP"), mapFileText(testing::scratchLevel()));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"LEVEL1.MAP"});  // no temporary file left

    testing::scratchLevel() = Level{};
    loadMap(testing::scratchFiles(), testing::scratchLevel(), folder / "LEVEL1.MAP");
    EXPECT_TRUE(testing::scratchLevel() == saved);
}

TEST_F(MapFileIo, ReplacesAnOldFileAndKeepsItsPermissions) {
    writeBytes(folder / "OLD.MAP", oldMap);
    ::chmod((folder / "OLD.MAP").c_str(), 0640);
    testing::scratchLevel() = Level{};
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "OLD.MAP");
    EXPECT_EQ(readBytes(folder / "OLD.MAP"), mapFileText(testing::scratchLevel()));
    struct stat info;
    ASSERT_EQ(::stat((folder / "OLD.MAP").c_str(), &info), 0);
    // st_mode also holds the file type, which the mask removes. A save that renames a new file
    // over the old one has to carry the mode 0640 across.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(MapFileIo, SavingThroughALinkReplacesTheFileItPointsTo) {
    writeBytes(folder / "real.map", oldMap);
    fs::create_symlink(folder / "real.map", folder / "LINK.MAP");
    testing::scratchLevel() = Level{};
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "LINK.MAP");
    // A rename onto LINK.MAP itself would replace the link with a plain file and leave real.map
    // old, so the save must follow the link first.
    EXPECT_TRUE(fs::is_symlink(folder / "LINK.MAP"));
    EXPECT_EQ(readBytes(folder / "real.map"), mapFileText(testing::scratchLevel()));
}

TEST_F(MapFileIo, AFailedSaveRaisesItsErrorAndLeavesEverythingAsItWas) {
    writeBytes(folder / "OLD.MAP", oldMap);
    fs::create_directory(folder / "DIR");
    const struct {
        const char* name;
        // A std::string and not a char pointer, since one name holds a character 0. Cut off there,
        // it would read OLD.MAP, and the save would hit that file.
        std::string fileName;
        int code;
    } cases[] = {
        {"empty name", "", 64},
        {"character 0 in the name", folder / "OLD.MAP" + std::string(1, '\0') + "X", 64},
        {"a folder that does not exist", folder / "NOWHERE/LEVEL.MAP", 76},
        {"a file used as a folder", folder / "OLD.MAP/LEVEL.MAP", 76},
        {"a name that is a folder", folder / "DIR", 75},
        {"a name too long", folder / std::string(300, 'N'), 64},
    };
    for (const auto& c : cases) {
        setDistinctiveLevel();
        const Level before = testing::scratchLevel();
        // The checks after the call look for three traces of the refused save: a changed old file,
        // a leftover temporary file in either folder, and a changed level.
        EXPECT_EQ(raisedCode([&] { saveMap(testing::scratchFiles(), testing::scratchLevel(), c.fileName); }), c.code)
            << c.name;
        EXPECT_EQ(readBytes(folder / "OLD.MAP"), oldMap) << c.name;
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"DIR", "OLD.MAP"})) << c.name;
        EXPECT_TRUE(fs::is_empty(folder / "DIR")) << c.name;
        EXPECT_TRUE(testing::scratchLevel() == before) << c.name;
    }
}

// The system refuses writes beyond a file size limit as it refuses them on a
// full disk, which lets the test fail a save halfway even when run as root.
TEST_F(MapFileIo, ADiskThatFillsUpDuringTheSaveLeavesTheOldFileIntact) {
    // Written before the limit is set, as this file alone is longer than the 1000 bytes allowed:
    // 30 rows of 101 characters.
    writeBytes(folder / "OLD.MAP", oldMap);
    setDistinctiveLevel();
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would end the process by default. Ignored, it lets the write return an error that
    // the save can report.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down; the hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 1000;  // the map needs about 3 kB
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The code is kept and tested only after the limit and the handler are back, so that test
    // output written to a file does not meet the limit as well.
    const int code = raisedCode([&] { saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "OLD.MAP"); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(code, 61);
    EXPECT_EQ(readBytes(folder / "OLD.MAP"), oldMap);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"OLD.MAP"});
}

TEST_F(MapFileIo, WriteProtectionRefusesTheSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    writeBytes(folder / "OLD.MAP", oldMap);
    ::chmod(folder.path().c_str(), 0555);
    setDistinctiveLevel();
    // The folder has lost its write permission, so no temporary file can be created in it.
    EXPECT_EQ(raisedCode([&] { saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "OLD.MAP"); }), 70);
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(readBytes(folder / "OLD.MAP"), oldMap);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"OLD.MAP"});

    ::chmod((folder / "OLD.MAP").c_str(), 0444);  // a write-protected file in a folder open for writing
    // A rename needs write permission on the folder only, so it would replace this file; the save
    // has to look at the file's own permission to refuse.
    EXPECT_EQ(raisedCode([&] { saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "OLD.MAP"); }), 70);
    EXPECT_EQ(readBytes(folder / "OLD.MAP"), oldMap);
}

TEST_F(MapFileIo, AMapWithATextThatCannotBeWrittenIsNotSaved) {
    writeBytes(folder / "OLD.MAP", oldMap);
    testing::scratchLevel() = Level{};
    testing::scratchLevel().firstText = "\"A,B";
    EXPECT_EQ(raisedCode([&] { saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "OLD.MAP"); }), 5);
    EXPECT_EQ(readBytes(folder / "OLD.MAP"), oldMap);
}

TEST_F(MapFileIo, AFailedLoadRaisesItsErrorAndChangesNothing) {
    // Ends after two fields of the first row, so a load that filled the level while reading would
    // already have changed its texts.
    writeBytes(folder / "SHORT.MAP", "1\r\nA\r\nB\r\n00,00,00,59\r\n00,00");
    writeBytes(folder / "EMPTY.MAP", "");
    fs::create_directory(folder / "DIR");
    ::mkfifo((folder / "PIPE").c_str(), 0644);
    writeBytes(folder / "HUGE.MAP", "");
    // One byte more than 1 MiB, 1048577 in all. Growing the file this way writes no data, and it
    // must be refused for its size with 7, not for its contents.
    fs::resize_file(folder / "HUGE.MAP", (1 << 20) + 1);
    // A plain open of a named pipe for reading waits until something opens it for writing. Nothing
    // does here, so a load that opened it that way would hang the test.
    const struct {
        const char* name;
        std::string fileName;
        int code;
    } cases[] = {
        {"empty name", "", 64},
        {"character 0 in the name", folder / "SHORT.MAP" + std::string(1, '\0'), 64},
        {"a missing file", folder / "MISSING.MAP", 53},
        {"a missing folder", folder / "NOWHERE/LEVEL.MAP", 76},
        {"a folder", folder / "DIR", 75},
        {"a named pipe", folder / "PIPE", 75},
        {"a file too large to be a map", folder / "HUGE.MAP", 7},
        {"an empty file", folder / "EMPTY.MAP", 62},
        {"a file too short", folder / "SHORT.MAP", 62},
    };
    for (const auto& c : cases) {
        setDistinctiveLevel();
        const Level before = testing::scratchLevel();
        EXPECT_EQ(raisedCode([&] { loadMap(testing::scratchFiles(), testing::scratchLevel(), c.fileName); }), c.code)
            << c.name;
        EXPECT_TRUE(testing::scratchLevel() == before) << c.name;
    }
}

TEST_F(MapFileIo, TypedNamesFindTheirFiles) {
    fs::create_directory(folder / "maps");
    fs::create_directory(folder / "twice");
    const std::string folderName = folder.path().string();
    // Each file has its own first text, which shows which one a typed name opened. The pairs that
    // differ only in case need a file system that tells case apart.
    writeBytes(folder / "maps/level1.map", "1\r\nLOWER\r\n\r\n00,00,00,59\r\n" + rowsOfZeros());
    writeBytes(folder / "maps/LEVEL2.MAP", "1\r\nTYPED\r\n\r\n00,00,00,59\r\n" + rowsOfZeros());
    writeBytes(folder / "maps/level2.map", "1\r\nOTHER\r\n\r\n00,00,00,59\r\n" + rowsOfZeros());
    writeBytes(folder / "twice/a.map", "1\r\nONE\r\n\r\n00,00,00,59\r\n" + rowsOfZeros());
    writeBytes(folder / "twice/A.Map", "1\r\nTWO\r\n\r\n00,00,00,59\r\n" + rowsOfZeros());
    const struct {
        const char* name;
        std::string typed;
        const char* firstText;  // nullptr: not found
    } cases[] = {
        {"folders and name ignoring case", folderName + "/MAPS/LEVEL1.MAP", "LOWER"},
        {"backslashes separate folders", folderName + "\\MAPS\\LEVEL1.MAP", "LOWER"},
        {"the name as typed comes first", folderName + "/MAPS/LEVEL2.MAP", "TYPED"},
        {"two files that match ignoring case", folderName + "/TWICE/A.MAP", nullptr},
        {"no file that matches", folderName + "/MAPS/LEVEL3.MAP", nullptr},
    };
    for (const auto& c : cases) {
        setDistinctiveLevel();
        const int code = raisedCode([&] { loadMap(testing::scratchFiles(), testing::scratchLevel(), c.typed); });
        if (c.firstText) {
            EXPECT_EQ(code, 0) << c.name;
            EXPECT_EQ(testing::scratchLevel().firstText, c.firstText) << c.name;
        } else {
            // Two matches and no match give the same code: with A.MAP typed, neither a.map nor
            // A.Map is picked.
            EXPECT_EQ(code, 53) << c.name;
            EXPECT_EQ(testing::scratchLevel().firstText, "KEEP ME") << c.name;
        }
    }
}

// Saving back an opened "lower.map" must replace it: a "LOWER.MAP" beside it
// would leave the game reading the old level.
TEST_F(MapFileIo, SavingANameThatMatchesOneFileIgnoringCaseWritesThatFile) {
    fs::create_directory(folder / "maps");
    writeBytes(folder / "maps/level1.map", oldMap);
    testing::scratchLevel() = Level{};
    // Folder and file are both typed in capitals with backslashes, yet maps/level1.map is written.
    // The checks below make sure that neither a second file nor a folder MAPS appears.
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder.path().string() + "\\MAPS\\LEVEL1.MAP");
    EXPECT_EQ(readBytes(folder / "maps/level1.map"), mapFileText(testing::scratchLevel()));
    EXPECT_FALSE(fs::exists(folder / "maps/LEVEL1.MAP"));
    EXPECT_FALSE(fs::exists(folder / "MAPS"));
}

TEST_F(MapFileIo, SavingANameThatMatchesTwoFilesIgnoringCaseWritesTheTypedName) {
    writeBytes(folder / "level1.map", oldMap);
    writeBytes(folder / "Level1.map", oldMap);
    testing::scratchLevel() = Level{};
    // level1.map and Level1.map both match and neither is exact, so the save makes a third file
    // under the typed name and leaves the two alone.
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder.path().string() + "/LEVEL1.MAP");
    EXPECT_EQ(readBytes(folder / "LEVEL1.MAP"), mapFileText(testing::scratchLevel()));
    EXPECT_EQ(readBytes(folder / "level1.map"), oldMap);
    EXPECT_EQ(readBytes(folder / "Level1.map"), oldMap);
}

}  // namespace
}  // namespace tessel::testing

namespace tessel::testing {
namespace {

// A save killed before its rename leaves its temporary file; start-up removes
// those old enough to belong to no running save, and nothing else.
TEST_F(MapFileIo, StaleTemporaryFilesAreRemovedAndFreshOnesKept) {
    // The age limit lies somewhere between 50 and 120 seconds. The last two files are an hour old
    // and stay because their names do not start with .tessel-save-.
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } files[] = {
        {".tessel-save-old123", 120, true}, {".tessel-save-fresh1", 5, false},   {".tessel-save-minute", 50, false},
        {"LEVEL1.MAP", 3600, false},        {".other-save-aaaaaa", 3600, false},
    };
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& f : files) {
        writeBytes(folder / f.name, oldMap);
        // Set after the write, which would otherwise bring the time back to now.
        fs::last_write_time(folder / f.name, now - std::chrono::seconds(f.ageSeconds));
    }
    EXPECT_EQ(removeStaleTemporaryFiles(folder.path().string()), 1);
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.removed) << f.name;
}

TEST_F(MapFileIo, CreatingAFileSafelyNeverReplacesOne) {
    writeBytes(folder / "RECOVER.MAP", oldMap);
    // Unlike saveMap, this gives false when the name is taken and keeps the file as it is.
    EXPECT_FALSE(createFileSafely(folder / "RECOVER.MAP", "new"));
    EXPECT_EQ(readBytes(folder / "RECOVER.MAP"), oldMap);
    EXPECT_TRUE(createFileSafely(folder / "RECOVER2.MAP", "new"));
    EXPECT_EQ(readBytes(folder / "RECOVER2.MAP"), "new");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"RECOVER.MAP", "RECOVER2.MAP"})) << "no temporary file is left";
}

}  // namespace
}  // namespace tessel::testing
