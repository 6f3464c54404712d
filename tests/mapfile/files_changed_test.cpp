// A save tells the machine that the working folder changed, once the file is
// complete: the web page stores the folder in the browser then, and a store
// that fails makes the save fail instead of being reported done.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "mapfile/map_file.h"
#include "platform/service_error.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

class FolderKeepingMachine : public HeadlessBackend {
public:
    void filesChanged() override {
        ++changes;
        bytesThen = readBytes(watched);
        if (refuse) raiseError(61, "the store is full");
    }
    int changes = 0;
    bool refuse = false;
    std::string watched;
    std::string bytesThen;
};

class FilesChanged : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FolderKeepingMachine>();
        machine = owned.get();
        installBackend(std::move(owned));
        machine->watched = folder / "KEPT.MAP";
    }
    void TearDown() override { installBackend(std::make_unique<HeadlessBackend>()); }
    ScratchFolder folder;
    FolderKeepingMachine* machine = nullptr;
};

TEST_F(FilesChanged, ASaveAnnouncesTheCompleteFile) {
    setDistinctiveLevel();
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "KEPT.MAP");
    EXPECT_EQ(machine->changes, 1);
    EXPECT_EQ(machine->bytesThen, mapFileText(testing::scratchLevel()));
}

TEST_F(FilesChanged, AFolderThatCannotBeKeptFailsTheSave) {
    machine->refuse = true;
    try {
        saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "KEPT.MAP");
        FAIL() << "the save was reported done";
    } catch (const ServiceError& e) {
        EXPECT_EQ(e.code, 61);
    }
}

TEST_F(FilesChanged, ARefusedSaveAnnouncesNothing) {
    EXPECT_THROW(saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "NO-SUCH-FOLDER/KEPT.MAP"),
                 ServiceError);
    EXPECT_EQ(machine->changes, 0);
}

}  // namespace
}  // namespace tessel::testing
