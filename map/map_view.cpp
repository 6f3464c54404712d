#include "map/map_view.h"

#include <algorithm>

#include "map/view_origin.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

namespace {

constexpr int GridColour = 7;
constexpr int MarkerLineColour = 4;
constexpr std::uint16_t Dotted = 0xAAAA;
constexpr int PlaceholderGlyph = 41;  // "?"

void drawMarkerLine(int x1, int y1, int x2, int y2) { drawLine(x1, y1, x2, y2, MarkerLineColour, Dotted); }

}  // namespace

void setMapViewClip() { setClip(MapViewLeft, MapViewTop, MapViewRight, MapViewBottom); }

void drawCellPicture(const ImageBanks& banks, int code, int x0, int y0, bool withUpper, bool withLower) {
    if (isDoubleHalf(code)) {
        if (withUpper) putBlock(x0, y0 - 15, banks.tallImages, upperImageSlot(code), PutMode::Xor);
        if (withLower) putBlock(x0, y0, banks.tallImages, lowerImageSlot(code), PutMode::Overwrite);
        return;
    }
    if (!withLower) return;
    switch (code) {
        case 2: putBlock(x0, y0, banks.itemImages, 1, PutMode::Xor); return;
        case -8:
            putBlock(x0 + 6, y0 + 8, banks.itemImages, 0, PutMode::Xor);
            // This picture reaches past its square, in view column 0 or row 0
            // even past the view onto the frame, where every redraw would flip
            // those pixels again: only its part inside the view is drawn.
            putBlockInsideClip(x0 - 4, y0 - 3, banks.tileImages, 4, PutMode::Xor);
            return;
        case -1: putBlock(x0, y0, banks.markerImages, 0, PutMode::Xor); return;
        case -3: putBlock(x0, y0, banks.markerImages, 1, PutMode::Xor); return;
        case -4: putBlock(x0, y0, banks.markerImages, 2, PutMode::Xor); return;
        case -2: putBlock(x0, y0, banks.markerImages, 3, PutMode::Xor); return;
        default: break;
    }
    if (code >= 3 && code <= 64)
        putBlock(x0, y0, banks.tileImages, code, PutMode::Xor);
    else if (showsPlaceholder(code))
        putBlock(x0 + 4, y0 + 4, banks.glyphImages, PlaceholderGlyph, PutMode::Xor);
}

MapWindow viewWindow(ViewOriginState origin) {
    return MapWindow{origin.column, origin.row, ViewColumns, ViewRows, cellX(0) - 1, cellY(0) - 1};
}

void drawMapWindow(const ImageBanks& banks, const MapGrid& grid, const MapWindow& window) {
    constexpr int Pitch = 17;
    const int left = window.gridLeft, top = window.gridTop;
    const int right = left + Pitch * window.columns, bottom = top + Pitch * window.rows;
    clearScreen();
    // The horizontal lines run one pixel past the last vertical one.
    for (int k = 0; k <= window.columns; ++k)
        drawLine(left + Pitch * k, top, left + Pitch * k, bottom, GridColour, Dotted);
    for (int j = 0; j <= window.rows; ++j)
        drawLine(left, top + Pitch * j, right + 1, top + Pitch * j, GridColour, Dotted);

    for (int vc = 0; vc < window.columns; ++vc) {
        // The window column is not wrapped, so the seam shows exactly once.
        const int c = window.column + vc;
        const int x = left + Pitch * vc;
        if (c == 0) drawMarkerLine(x, top, x, bottom);
        if (c == MapColumns - 1) drawMarkerLine(x + Pitch, top, x + Pitch, bottom);
        const int column = realColumn(c + 1);
        for (int vr = 0; vr < window.rows; ++vr) {
            const int r = window.row + vr;
            const int y = top + Pitch * vr;
            // The band lines are drawn again for every column (FIDELITY.md: the band lines).
            if (r == InnerRowFirst - 1) drawMarkerLine(left, y, right, y);
            if (r == InnerRowLast + 1) drawMarkerLine(left, y + Pitch, right, y + Pitch);
            drawCellPicture(banks, grid(column, r), x + 1, y + 1, vr > 0, true);
        }
        // A double piece just below the window reaches into its last row.
        drawCellPicture(banks, grid(column, window.row + window.rows), x + 1, bottom + 1, true, false);
    }
}

void drawMapViewNow(const ImageBanks& banks, const Level& level, ViewOriginState origin) {
    drawMapWindow(banks, level.grid, viewWindow(origin));
}

void drawMapView(const ImageBanks& banks, const Level& level, ViewOriginState origin) {
    const double t = secondsNow();
    drawMapViewNow(banks, level, origin);
    waitForClockTick(t);
}

}  // namespace tessel
