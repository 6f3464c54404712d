// The shipped picture sheet, as the editor reads it: every picture of the
// layout at its size, none blank, and wall pieces that show their arms.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "edit/wall_pieces.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/sheet_layout.h"
#include "tests/assets/sheet_support.h"
#include "tests/support/headless_fixture.h"

namespace tessel::testing {
namespace {

constexpr int BlankGlyph = 49;  // the glyph of the blank, which is nothing but background

class ShippedSheet : public ::testing::Test {
protected:
    void SetUp() override {
        installHeadless();
        ASSERT_NO_THROW(loadSheetAndBanks(banks));
    }

    ImageBanks banks;
};

TEST_F(ShippedSheet, EveryRectangleHoldsAPictureOfItsSizeThatIsNotBlank) {
    for (const SheetRect& r : SheetLayout) {
        SCOPED_TRACE(std::string(bankName(r.bank)) + " " + std::to_string(r.slot));
        const Block& b = banks.bank(r.bank).slot(r.slot);
        ASSERT_EQ(b.width, r.width());
        ASSERT_EQ(b.height, r.height());
        bool drawn = false;
        for (std::uint8_t p : b.pixels) drawn = drawn || p != 0;
        const bool blankGlyph = r.bank == BankId::Glyph && r.slot == BlankGlyph;
        EXPECT_EQ(drawn, !blankGlyph) << (blankGlyph ? "the blank glyph has ink" : "the picture is all attribute 0");
    }
}

TEST_F(ShippedSheet, ColumnZeroIsNeverDrawn) {
    for (int y = 0; y < ScreenHeight; ++y) EXPECT_EQ(pixelAt(0, 0, y), 0) << "row " << y;
}

// Arms reach the picture's edge, so joined walls meet across the grid line;
// a side without an arm leaves its edge empty, so unjoined walls stand apart.
TEST_F(ShippedSheet, WallPiecesShowTheirArmsAtThePictureEdges) {
    for (int style : {0, 15, 30}) {
        for (int mask = 0; mask <= 15; ++mask) {
            const int code = wallPiece(style, mask);
            SCOPED_TRACE("style " + std::to_string(style) + " mask " + std::to_string(mask) + " code " +
                         std::to_string(code));
            const Block& b = banks.tileImages.slot(code);
            auto rowDrawn = [&](int y) {
                for (int x = 0; x < b.width; ++x)
                    if (b.at(x, y)) return true;
                return false;
            };
            auto columnDrawn = [&](int x) {
                for (int y = 0; y < b.height; ++y)
                    if (b.at(x, y)) return true;
                return false;
            };
            EXPECT_EQ(rowDrawn(0), (mask & ArmUp) != 0) << "top edge";
            EXPECT_EQ(columnDrawn(0), (mask & ArmLeft) != 0) << "left edge";
            // A down arm needs the full cell height to reach the cell below.
            EXPECT_EQ(b.height == 16 && rowDrawn(15), (mask & ArmDown) != 0) << "bottom edge";
            EXPECT_EQ(b.width == 16 && columnDrawn(15), (mask & ArmRight) != 0) << "right edge";
        }
    }
}

std::set<int> inkedRows(const Block& b, int x) {
    std::set<int> rows;
    for (int y = 0; y < b.height; ++y)
        if (b.at(x, y)) rows.insert(y);
    return rows;
}

std::set<int> inkedColumns(const Block& b, int y) {
    std::set<int> columns;
    for (int x = 0; x < b.width; ++x)
        if (b.at(x, y)) columns.insert(x);
    return columns;
}

// Any right arm meets any left arm of its style row for row, and any down
// arm meets any up arm column for column, so joined walls read as one line.
TEST_F(ShippedSheet, WallArmsLineUpAcrossTheGridLine) {
    for (int style : {0, 15, 30}) {
        for (int a = 0; a <= 15; ++a) {
            for (int b = 0; b <= 15; ++b) {
                const Block& first = banks.tileImages.slot(wallPiece(style, a));
                const Block& second = banks.tileImages.slot(wallPiece(style, b));
                if ((a & ArmRight) && (b & ArmLeft)) {
                    EXPECT_EQ(inkedRows(first, first.width - 1), inkedRows(second, 0))
                        << "style " << style << ": mask " << a << " to the left of mask " << b;
                }
                if ((a & ArmDown) && (b & ArmUp)) {
                    EXPECT_EQ(inkedColumns(first, first.height - 1), inkedColumns(second, 0))
                        << "style " << style << ": mask " << a << " above mask " << b;
                }
            }
        }
    }
}

// Each half of a double piece continues from its upper image into its
// lower one, and the left half into the right half.
TEST_F(ShippedSheet, DoublePiecesContinueAcrossTheGridLines) {
    struct Object {
        int upperLeft, upperRight, lowerLeft, lowerRight;
    };
    for (const Object& o : {Object{0, 1, 2, 3}, Object{4, 5, 6, 7}}) {
        SCOPED_TRACE("upper slots " + std::to_string(o.upperLeft) + " and " + std::to_string(o.upperRight));
        for (auto [up, low] : {std::pair{o.upperLeft, o.lowerLeft}, std::pair{o.upperRight, o.lowerRight}}) {
            const Block& u = banks.tallImages.slot(up);
            const Block& l = banks.tallImages.slot(low);
            ASSERT_EQ(u.width, l.width);
            std::set<int> shared;
            for (int x : inkedColumns(u, u.height - 1))
                if (inkedColumns(l, 0).count(x)) shared.insert(x);
            EXPECT_GE(shared.size(), 4u) << "upper " << up << " and lower " << low << " hardly meet";
        }
        for (auto [left, right] : {std::pair{o.upperLeft, o.upperRight}, std::pair{o.lowerLeft, o.lowerRight}}) {
            const Block& l = banks.tallImages.slot(left);
            const Block& r = banks.tallImages.slot(right);
            std::set<int> shared;
            for (int y : inkedRows(l, l.width - 1))
                if (inkedRows(r, 0).count(y)) shared.insert(y);
            EXPECT_GE(shared.size(), 4u) << "halves " << left << " and " << right << " hardly meet";
        }
    }
}

TEST_F(ShippedSheet, TheSixteenWallPiecesOfEachStyleDiffer) {
    for (int style : {0, 15, 30}) {
        std::set<std::vector<std::uint8_t>> seen;
        for (int mask = 0; mask <= 15; ++mask) {
            const Block& b = banks.tileImages.slot(wallPiece(style, mask));
            std::vector<std::uint8_t> key{static_cast<std::uint8_t>(b.width), static_cast<std::uint8_t>(b.height)};
            key.insert(key.end(), b.pixels.begin(), b.pixels.end());
            EXPECT_TRUE(seen.insert(key).second) << "style " << style << " mask " << mask << " repeats a piece";
        }
    }
}

// The styles are told apart by colour: no two styles share their set of attributes.
TEST_F(ShippedSheet, WallStylesUseDifferentColours) {
    std::vector<std::set<int>> colours;
    for (int style : {0, 15, 30}) {
        std::set<int> used;
        for (std::uint8_t p : banks.tileImages.slot(wallPiece(style, 15)).pixels) used.insert(displayColours()[p]);
        colours.push_back(used);
    }
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    EXPECT_NE(colours[0], colours[2]);
}

TEST_F(ShippedSheet, GlyphsOfDifferentCharactersDiffer) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int g = 0; g <= 52; ++g) {
        const Block& b = banks.glyphImages.slot(g);
        EXPECT_TRUE(seen.insert(b.pixels).second) << "glyph " << g << " repeats another";
    }
}

}  // namespace
}  // namespace tessel::testing
