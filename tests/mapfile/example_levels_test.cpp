// The example levels the package installs are made by the build in the
// editor itself; each must read back through "OPEN MAP" as a playable level
// (marker A placed) and write the very same bytes again, as every level the
// editor saved does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "map/level.h"
#include "mapfile/map_file.h"
#include "platform/service_error.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> exampleLevels() {
    std::vector<fs::path> levels;
    const fs::path folder = fs::path(TESSEL_BINARY_DIR) / "packaging" / "levels";
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".MAP") levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST(ExampleLevels, EachOpensAndSavesAsTheSameBytes) {
    const auto levels = exampleLevels();
    ASSERT_GE(levels.size(), 3u) << "the build makes the example levels in packaging/levels";
    for (const fs::path& level : levels) {
        SCOPED_TRACE(level.filename().string());
        testing::scratchLevel() = Level{};
        const ServiceError refused =
            raisedError([&] { loadMap(testing::scratchFiles(), testing::scratchLevel(), level.string()); });
        ASSERT_EQ(refused.code, 0) << "refused: " << refused.detail;
        EXPECT_TRUE(testing::scratchLevel().markerA.present());
        EXPECT_FALSE(testing::scratchLevel().firstText.empty());
        EXPECT_EQ(mapFileText(testing::scratchLevel()), readBytes(level.string()));
    }
}

}  // namespace
}  // namespace tessel::testing
