// The window's icon is the packaged one: the same picture, drawn the same way.
#include <gtest/gtest.h>

#include "app/editor.h"
#include "app/window_icon.h"
#include "sheet/app_icon.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

TEST(WindowIcon, StartUpGivesTheWindowTheApplicationsIcon) {
    const testing::ScratchFolder folder;
    testing::InFolder here(folder.path());
    testing::writeBytes("default.pcx", testing::readBytes(testing::sheetPath()));
    HeadlessBackend& machine = testing::installHeadless();
    machine.wait(0.3).key("\r").wait(0.2);
    ImageBanks banks;
    EXPECT_THROW(runEditor({}, [&banks](Editor& editor) { banks = editor.banks; }), ScriptEnded);
    ASSERT_EQ(machine.iconSize(), WindowIconSize);
    EXPECT_EQ(machine.icon(), iconPixels(banks, AppIconPicture, WindowIconSize));
    // Whole pixels of the 16 x 16 picture: each 4 x 4 block is one colour,
    // and the picture is not one colour.
    bool varied = false;
    for (int y = 0; y < WindowIconSize; ++y)
        for (int x = 0; x < WindowIconSize; ++x) {
            const auto at = [&](int px, int py) {
                return machine.icon()[static_cast<std::size_t>(py * WindowIconSize + px)];
            };
            EXPECT_EQ(at(x, y), at(x / 4 * 4, y / 4 * 4));
            varied |= at(x, y) != at(0, 0);
        }
    EXPECT_TRUE(varied);
}

}  // namespace
}  // namespace tessel
