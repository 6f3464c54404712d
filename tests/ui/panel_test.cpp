// Framed panels: which frame piece lands in which cell, and what they cover.
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/ui/ui_checks.h"
#include "ui/panel.h"

namespace tessel::testing {
namespace {

// The values are slot numbers in frameImages and are used as such in slot(cell.piece), so the
// order here must follow the order of the pictures.
enum Piece { BottomLeft, BottomRight, TopLeft, TopRight, LeftEdge, RightEdge, TopEdge, BottomEdge, Interior };

// One expected picture: the frame piece that must stand exactly at this pixel.
struct CellPiece {
    int x, y;  // the cell's top-left pixel
    Piece piece;
};

struct PanelCase {
    const char* name;
    // The panel's corners in cells of 8 pixels, both ends included, and halves are allowed. Cells
    // 12 to 27 cover pixels 12 * 8 = 96 to 27 * 8 + 7 = 223.
    double x1, y1, x2, y2;
    Rect covered;  // pixels
    // A selection of cells is enough here, since the test also goes through the whole covered area
    // and looks for some frame piece in every cell.
    std::vector<CellPiece> cells;
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

// clang-format off
const PanelCase panelCases[] = {
    {"menu panel, 16 by 16 pieces", 12, 6, 27, 21, {96, 48, 223, 175},
     {{96, 48, TopLeft}, {216, 48, TopRight}, {96, 168, BottomLeft}, {216, 168, BottomRight},
      {96, 104, LeftEdge}, {216, 104, RightEdge}, {152, 48, TopEdge}, {152, 168, BottomEdge},
      {152, 104, Interior}}},
    {"one cell wide takes the left-hand pieces", 5, 5, 5, 8, {40, 40, 47, 71},
     {{40, 40, TopLeft}, {40, 48, LeftEdge}, {40, 56, LeftEdge}, {40, 64, BottomLeft}}},
    {"one cell high takes the top pieces", 5, 5, 9, 5, {40, 40, 79, 47},
     {{40, 40, TopLeft}, {48, 40, TopEdge}, {64, 40, TopEdge}, {72, 40, TopRight}}},
    {"a single cell is a top-left corner", 20, 12, 20, 12, {160, 96, 167, 103}, {{160, 96, TopLeft}}},
    {"half cells, 14.5 to 25.5", 14.5, 11, 25.5, 17, {116, 88, 211, 143},
     {{116, 88, TopLeft}, {204, 88, TopRight}, {116, 136, BottomLeft}, {204, 136, BottomRight},
      {124, 88, TopEdge}, {204, 112, RightEdge}, {124, 112, Interior}}},
};
// clang-format on

class PanelTest : public HeadlessTest, public ::testing::WithParamInterface<PanelCase> {};

// Compares each pair of the nine pieces once, as b starts just above a.
TEST_F(HeadlessTest, FramePiecesAreDistinctPictures) {
    // Otherwise the placement checks below could not tell the pieces apart.
    for (int a = 0; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            EXPECT_NE(testing::testEditor().banks.frameImages.slot(a).pixels,
                      testing::testEditor().banks.frameImages.slot(b).pixels)
                << a << " and " << b;
}

TEST_P(PanelTest, PutsEachPieceInItsCellAndCoversExactlyThePanel) {
    const PanelCase& c = GetParam();
    // A page that the panel's pieces cannot match by chance outside it.
    clearClip();
    // The fill comes after the clip is lifted, so that it reaches the borders of the page, and
    // before the copy below, which is what the outside of the panel is compared with.
    fillBox(0, 0, 319, 199, 13);
    const Page before = drawingPage();

    drawPanel(testing::testEditor().banks, c.x1, c.y1, c.x2, c.y2);

    // Page 0 is the drawing page. The panel is looked for there and has not been shown.
    for (const CellPiece& cell : c.cells)
        EXPECT_TRUE(blockAt(0, cell.x, cell.y, testing::testEditor().banks.frameImages.slot(cell.piece)))
            << "cell at (" << cell.x << "," << cell.y << ")";
    // Catches a piece that spills over the panel's border, as well as a panel that is a cell too
    // large.
    EXPECT_TRUE(sameOutside(before, drawingPage(), c.covered));
    // Opaque: no pixel of the old page shows through inside.
    for (int y = c.covered.y1; y <= c.covered.y2; y += 8)
        for (int x = c.covered.x1; x <= c.covered.x2; x += 8) {
            // The steps of 8 start at the panel's own corner and not at a multiple of 8, so the
            // half-cell panel is read at 116, 124 and so on, where its pieces really begin. A cell
            // with a gap, or with two pieces overlapping at an offset, matches none of the nine.
            bool isSomePiece = false;
            for (int k = 0; k <= 8 && !isSomePiece; ++k)
                isSomePiece = blockAt(0, x, y, testing::testEditor().banks.frameImages.slot(k));
            EXPECT_TRUE(isSomePiece) << "cell at (" << x << "," << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTest, ::testing::ValuesIn(panelCases), caseName);

}  // namespace
}  // namespace tessel::testing
