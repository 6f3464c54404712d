// Framed panels: nine 8 x 8 frame pieces tiled over a rectangle of cells.
#include "ui/panel.h"

#include <cmath>

#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

namespace {

// frameImages slots.
constexpr int BottomLeft = 0;
constexpr int BottomRight = 1;
constexpr int TopLeft = 2;
constexpr int TopRight = 3;
constexpr int LeftEdge = 4;
constexpr int RightEdge = 5;
constexpr int TopEdge = 6;
constexpr int BottomEdge = 7;
constexpr int Interior = 8;

// The first rule that holds wins, so a panel one cell wide takes the left-hand
// pieces and one cell high takes the top pieces.
int pieceFor(double cx, double cy, double x1, double y1, double x2, double y2) {
    if (cx == x1 && cy == y1) return TopLeft;
    if (cx == x2 && cy == y1) return TopRight;
    if (cx == x1 && cy == y2) return BottomLeft;
    if (cx == x2 && cy == y2) return BottomRight;
    if (cx == x1) return LeftEdge;
    if (cx == x2) return RightEdge;
    if (cy == y1) return TopEdge;
    if (cy == y2) return BottomEdge;
    return Interior;
}

int cellPixel(double cell) { return static_cast<int>(std::lround(8 * cell)); }

}  // namespace

void drawPanel(const ImageBanks& banks, double x1, double y1, double x2, double y2) {
    // Stepping by whole cells from a half cell keeps the values exact, so the
    // comparisons with the corner values are exact too.
    for (double cy = y1; cy <= y2; cy += 1)
        for (double cx = x1; cx <= x2; cx += 1)
            putBlock(cellPixel(cx), cellPixel(cy), banks.frameImages, pieceFor(cx, cy, x1, y1, x2, y2),
                     PutMode::Overwrite);
}

}  // namespace tessel
