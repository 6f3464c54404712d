// The picture sheet as a file: a genuine PCX whose bytes take only the forms
// the editor's reader draws, whose palette shows what the editor shows, and
// which the build makes the same way every time from the text art.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/palette.h"
#include "tests/assets/sheet_support.h"
#include "tests/support/headless_fixture.h"

namespace tessel::testing {
namespace {

int word(const std::vector<std::uint8_t>& f, std::size_t at) { return f[at] | (f[at + 1] << 8); }

TEST(SheetFile, HeaderDescribesA320By200EightBitPicture) {
    const auto f = fileBytes(sheetPath());
    ASSERT_GE(f.size(), 128u + 769u);
    EXPECT_EQ(f[0], 10);  // manufacturer
    EXPECT_EQ(f[1], 5);   // version with a 256-colour palette
    EXPECT_EQ(f[2], 1);   // run-length encoded
    EXPECT_EQ(f[3], 8);   // bits per pixel
    EXPECT_EQ(word(f, 4), 0);
    EXPECT_EQ(word(f, 6), 0);
    EXPECT_EQ(word(f, 8), 319);
    EXPECT_EQ(word(f, 10), 199);
    EXPECT_EQ(f[65], 1);  // planes
    EXPECT_EQ(word(f, 66), 320);
    EXPECT_EQ(word(f, 68), 1);
}

// Single bytes 0..15, or runs of a value the colour table maps (241..255);
// runs end at row ends as other programs expect; then the palette marker
// and 256 colours, nothing more.
TEST(SheetFile, UsesOnlyTheByteFormsTheReaderTakes) {
    const auto f = fileBytes(sheetPath());
    std::size_t at = 128;
    long pixel = 0;
    while (pixel < 64000) {
        ASSERT_LT(at, f.size());
        const int b = f[at];
        if (b > 192) {
            ASSERT_LT(at + 1, f.size());
            const int v = f[at + 1];
            ASSERT_GE(v, 241) << "run value " << v << " at byte " << at + 1;
            const int count = b - 192;
            ASSERT_LE(pixel % 320 + count, 320) << "a run crosses a row end at byte " << at;
            pixel += count;
            at += 2;
        } else {
            ASSERT_LE(b, 15) << "single byte " << b << " at " << at;
            ++pixel;
            ++at;
        }
    }
    EXPECT_EQ(pixel, 64000);
    ASSERT_EQ(f.size(), at + 769) << "the palette must follow the pixel data directly";
    EXPECT_EQ(f[at], 0x0C);
}

std::uint32_t paletteEntry(const std::vector<std::uint8_t>& f, int index) {
    const std::size_t at = f.size() - 768 + 3 * static_cast<std::size_t>(index);
    return (std::uint32_t{f[at]} << 16) | (std::uint32_t{f[at + 1]} << 8) | f[at + 2];
}

// Other programs show a byte value through the file's palette; the editor
// shows it through the reader and its own palette. The two must agree.
TEST(SheetFile, PaletteGivesEachValueTheColourTheEditorShows) {
    installHeadless();
    openScreen();
    setEditorPalette();
    const auto f = fileBytes(sheetPath());
    ASSERT_GT(f.size(), 769u);
    for (int v = 0; v <= 15; ++v) EXPECT_EQ(paletteEntry(f, v), displayColours()[v]) << "value " << v;
    for (int v = 241; v <= 255; ++v)
        EXPECT_EQ(paletteEntry(f, v), displayColours()[pcxColourMap[v - 241]]) << "run value " << v;
}

std::string makeSheetTool() { return std::string(TESSEL_BINARY_DIR) + "/programs/make_sheet/make_sheet"; }
std::string artFolder() { return std::string(TESSEL_SOURCE_DIR) + "/assets/art"; }

TEST(SheetFile, RebuildingFromTheArtGivesTheSameBytes) {
    if (!std::filesystem::exists(makeSheetTool())) GTEST_SKIP() << "make_sheet is not built";
    const ScratchFolder folder;
    const std::string copy = folder / "again.pcx";
    ASSERT_EQ(runCommand(makeSheetTool() + " " + artFolder() + " " + copy), 0);
    EXPECT_EQ(fileBytes(copy), fileBytes(sheetPath()));
}

// Art with a fault must stop the build with a message and leave no sheet.
struct BrokenArt {
    const char* name;
    const char* file;      // the art file to change
    std::string from, to;  // the first occurrence of `from` becomes `to`
};

TEST(SheetFile, MakeSheetRefusesFaultyArt) {
    if (!std::filesystem::exists(makeSheetTool())) GTEST_SKIP() << "make_sheet is not built";
    const BrokenArt cases[] = {
        {"a picture one row short", "walls.txt", "tileImages 25  # mask 0: none\n..............\n",
         "tileImages 25  # mask 0: none\n"},
        {"a picture one pixel narrower", "pieces.txt",
         "tileImages 3  # crawler: a red blob creature (inner rows only)\n................\n",
         "tileImages 3  # crawler: a red blob creature (inner rows only)\n...............\n"},
        {"a missing picture", "items.txt", "toolbarImages 1", "toolbarImages 7"},
        {"a picture drawn twice", "items.txt", "toolbarImages 1", "toolbarImages 0"},
        {"a character that is no colour", "font.txt", "glyphImages 0  # 0\n.", "glyphImages 0  # 0\nx"},
        {"shared pixels that disagree", "pieces.txt", "..373.._______", "..373..4______"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        std::filesystem::copy(artFolder(), folder / "art");
        const std::string path = folder / "art/" + c.file;
        std::string text = readBytes(path);
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << "the art no longer holds the text this case changes";
        text.replace(at, c.from.size(), c.to);
        writeBytes(path, text);
        const std::string out = folder / "sheet.pcx";
        EXPECT_NE(runCommand(makeSheetTool() + " " + (folder / "art") + " " + out + " 2>/dev/null"), 0);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace tessel::testing
