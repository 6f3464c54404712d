// The PNG writer: what is written reads back pixel for pixel, scaled by whole
// pixels, and a write that fails leaves neither a partial picture nor a
// temporary file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "programs/png/png_writer.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

// Writes small pictures into a scratch folder, reads them back and compares sizes and pixels, or
// provokes a failure and checks the error text and what the folder still holds. The two writers
// report differently: writeAttributes returns an empty optional on success and the error text on
// failure, while writeRgb returns something true on success. Counting the folder's entries is how
// the tests notice a temporary file that stayed behind.
class PngWriterTest : public ::testing::Test {
protected:
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }
    // Must stay above folder: members are initialised in the order of their declaration, and
    // folder takes its path from this one.
    const testing::ScratchFolder scratch;
    const fs::path folder = scratch.path();
};

// Some colours occur more than once, so a pixel's colour does not tell which attribute it came
// from. The test therefore looks up the expected colour from the attribute and never the reverse.
constexpr std::array<std::uint32_t, 16> Colours = {0x00AA00, 0x0000AA, 0x123456, 0x000000, 0xAA0000, 0xAA00AA,
                                                   0xAA5500, 0xAAAAAA, 0x555555, 0x555555, 0x55FF55, 0x00AA00,
                                                   0xFF5555, 0x555555, 0xFFFF55, 0x555555};

TEST_F(PngWriterTest, AttributesReadBackThroughTheirColoursAtEveryScale) {
    const int width = 5, height = 3;
    std::vector<std::uint8_t> attributes(width * height);
    for (std::size_t i = 0; i < attributes.size(); ++i) attributes[i] = static_cast<std::uint8_t>(i % 16);
    // Both scales write to the same path, so the second round also replaces an existing picture,
    // and one entry is left at the end.
    for (int scale : {1, 3}) {
        const std::string path = (folder / "picture.png").string();
        ASSERT_FALSE(png::writeAttributes(path, width, height, attributes.data(), Colours, scale).has_value());
        const auto picture = png::readRgb(path);
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->width, width * scale);
        ASSERT_EQ(picture->height, height * scale);
        // At scale 3 the pixel (7, 4) comes from column 7 / 3 = 2 and row 4 / 3 = 1, which is
        // attribute 1 * 5 + 2 = 7.
        for (int y = 0; y < height * scale; ++y)
            for (int x = 0; x < width * scale; ++x)
                ASSERT_EQ(picture->at(x, y), Colours[attributes[(y / scale) * width + x / scale]]) << x << "," << y;
    }
    EXPECT_EQ(entries(), 1u);  // the temporary file is gone
}

TEST_F(PngWriterTest, RgbPixelsReadBackUnchanged) {
    // The pure red, green and blue pixels and 0x010203 would expose swapped channels, which grey
    // pixels would not.
    const std::vector<std::uint32_t> rgb = {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0xFFFFFF, 0x000000};
    const std::string path = (folder / "rgb.png").string();
    ASSERT_TRUE(png::writeRgb(path, 3, 2, rgb));
    const auto picture = png::readRgb(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->pixels, rgb);
}

TEST_F(PngWriterTest, AFailedWriteKeepsTheOldPictureAndLeavesNoTemporaryFile) {
    const std::string path = (folder / "old.png").string();
    { std::ofstream(path) << "old"; }
    // Without write permission on the folder no new file can be created in it, although old.png
    // itself could still be opened for writing.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who may write anywhere";
    const std::vector<std::uint8_t> attributes(4, 1);
    const auto failure = png::writeAttributes(path, 2, 2, attributes.data(), Colours);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "ERROR 70: PERMISSION DENIED");
    // Write permission has to come back before the folder's files can be removed.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(entries(), 1u);
    std::ifstream in(path);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "old");
}

TEST_F(PngWriterTest, AMissingFolderIsReportedWithTheEditorsCode) {
    const std::vector<std::uint8_t> attributes(4, 1);
    const auto failure = png::writeAttributes((folder / "no" / "such.png").string(), 2, 2, attributes.data(), Colours);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "ERROR 76: PATH NOT FOUND");
}

TEST_F(PngWriterTest, AFileThatIsNotAPngDoesNotRead) {
    const std::string path = (folder / "text.png").string();
    { std::ofstream(path) << "not a picture"; }
    EXPECT_FALSE(png::readRgb(path).has_value());
    EXPECT_FALSE(png::readRgb((folder / "missing.png").string()).has_value());
}

}  // namespace
}  // namespace tessel
