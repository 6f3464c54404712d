#pragma once
// The full redraw of the map view: dotted grid, seam and band lines, and the
// picture of every visible cell, paced by the clock.
#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

// The map view's rectangle, which is also the clip between calls.
constexpr int MapViewLeft = 6, MapViewTop = 26, MapViewRight = 314, MapViewBottom = 198;
void setMapViewClip();

// Codes the editor never writes, which only hand-made map files can hold;
// the view shows a small placeholder for them.
constexpr bool showsPlaceholder(int code) { return code == 1 || (code >= 65 && code <= 97) || code > 99 || code < -8; }

// A window of map cells to draw with the view's rule: `columns` x `rows` cells
// from map cell (column, row), the grid's top-left corner (the first dotted
// line's pixel) at (gridLeft, gridTop). The editor's view is 18 x 10 cells
// from ViewOrigin with the corner at (7, 27); the whole-map picture is
// 32 x 30 cells from (0, 0) with the corner at (0, 0).
struct MapWindow {
    int column;  // the first window column; it is not wrapped, so the seam shows once
    int row;     // the first row; row + rows is at most 30
    int columns;
    int rows;
    int gridLeft;
    int gridTop;
};

// The editor's view as a window.
MapWindow viewWindow(ViewOriginState origin);

// Draws the window over the current clip, which it clears first: the dotted
// grid, the seam and band lines, and every cell's picture (an upper image
// reaches into the window's last row from the row below it).
void drawMapWindow(const ImageBanks& banks, const MapGrid& grid, const MapWindow& window);

// Redraws the whole view of the level and waits for the next clock tick.
void drawMapView(const ImageBanks& banks, const Level& level, ViewOriginState origin);
// The same picture without the clock wait (for repaints that must agree with
// a full redraw, and for benchmarks).
void drawMapViewNow(const ImageBanks& banks, const Level& level, ViewOriginState origin);

// Draws the picture of one cell code with its picture position at (x0, y0):
// the single-cell rule shared by the full redraw and by every repaint.
// For a double piece's half, withUpper puts its upper image (Xor, into the cell
// above) and withLower its lower image (Overwrite, its own cell); for every
// other code withLower says whether its picture is drawn. Unknown codes show
// a small placeholder; codes with no picture draw nothing. Nothing is drawn
// outside the map view.
void drawCellPicture(const ImageBanks& banks, int code, int x0, int y0, bool withUpper, bool withLower);

}  // namespace tessel
