// The sheet in an ordinary image program: ImageMagick must see the colours
// the editor shows, and a copy it saves again must still load to the same
// pictures. Skipped where ImageMagick is not installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/palette.h"
#include "sheet/sheet_layout.h"
#include "tests/assets/sheet_support.h"
#include "tests/support/headless_fixture.h"

namespace tessel::testing {
namespace {

class SheetInImageMagick : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick's convert is not installed";
        installHeadless();
        loadSheetAndBanks(banks);
        setEditorPalette();
    }

    ImageBanks banks;
};

TEST_F(SheetInImageMagick, ShowsTheColoursTheEditorShows) {
    const ScratchFolder folder;
    const std::string rgbPath = folder / "sheet.rgb";
    ASSERT_EQ(runCommand("convert '" + sheetPath() + "' -depth 8 'rgb:" + rgbPath + "'"), 0);
    const auto rgb = fileBytes(rgbPath);
    ASSERT_EQ(rgb.size(), 320u * 200u * 3u);
    int wrong = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const std::size_t at = 3 * static_cast<std::size_t>(y * 320 + x);
            const std::uint32_t seen = (std::uint32_t{rgb[at]} << 16) | (std::uint32_t{rgb[at + 1]} << 8) | rgb[at + 2];
            const std::uint32_t shown = displayColours()[pixelAt(0, x, y)];
            if (seen != shown && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << "," << y << "): ImageMagick shows " << std::hex << seen << ", the editor "
                              << shown;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// ImageMagick writes a repeated pixel of value 0..15 as a run; the reader
// takes such a run as that attribute, so the artist's saved copy still works.
TEST_F(SheetInImageMagick, ACopySavedAgainLoadsToTheSamePictures) {
    const ScratchFolder folder;
    const std::string copy = folder / "default.pcx";
    ASSERT_EQ(runCommand("convert '" + sheetPath() + "' -compress RLE '" + copy + "'"), 0);
    const auto bytes = fileBytes(copy);
    ASSERT_GE(bytes.size(), 128u);
    ASSERT_EQ(bytes[3], 8) << "the copy is no longer 8 bits a pixel";
    ASSERT_EQ(bytes[65], 1) << "the copy is no longer one plane";

    std::vector<Block> original;
    for (const SheetRect& r : SheetLayout) original.push_back(banks.bank(r.bank).slot(r.slot));
    openScreen();
    ASSERT_NO_THROW(readPicture(copy));
    captureImageBanks(banks);
    std::size_t k = 0;
    for (const SheetRect& r : SheetLayout) {
        const Block& b = banks.bank(r.bank).slot(r.slot);
        EXPECT_EQ(b.pixels, original[k].pixels) << bankName(r.bank) << " " << r.slot;
        ++k;
    }
}

}  // namespace
}  // namespace tessel::testing
