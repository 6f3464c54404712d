/*
 * Shows the whole level in miniature and turns a left click on it into a new view origin. Drawing
 * happens once, then a loop polls keys and mouse until one of them ends it. Drawing and hit
 * testing share the same corner and cell size, so a click finds the cell seen there. The origin
 * changes only after the loop, just before the map view is redrawn from it.
 */
#include "ui/whole_map_overview.h"

#include <algorithm>
#include <string>

#include "map/map_view.h"
#include "map/whole_map_picture.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "ui/dialog_pass.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace tessel {

namespace {

constexpr int FrameColour = 15;
constexpr int BorderColour = 8;
constexpr int TitleY = 41;
constexpr int HintY = 174;
constexpr int CellPitch = 17;  // of the whole-map picture
// The sampled pixels of a cell's 16 x 16 picture: 2, 6, 10 and 14.
constexpr int sampleOffset(int i) { return 2 + 4 * i; }

// Adding 32 before the second remainder brings negative columns into 0..31: -9 becomes 23.
constexpr int mapColumn(int c) { return ((c % 32) + 32) % 32; }

// The source picture starts one pixel in. For column 2 and i = 1, x = 1 + 34 + 6 = 41 is read and
// drawn at 105.
void drawCells(const Canvas& whole) {
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 32; ++column)
            for (int j = 0; j < OverviewCellSide; ++j)
                for (int i = 0; i < OverviewCellSide; ++i)
                    setPixel(OverviewLeft + OverviewCellSide * column + i, OverviewTop + OverviewCellSide * row + j,
                             whole.at(1 + CellPitch * column + sampleOffset(i), 1 + CellPitch * row + sampleOffset(j)));
}

// The frame just outside the view's cells: its top and bottom edge over each
// view column, its sides at the first and the last.
void drawViewFrame(ViewOriginState origin) {
    const int top = OverviewTop + OverviewCellSide * origin.row - 1;
    const int bottom = OverviewTop + OverviewCellSide * (origin.row + ViewRows);
    for (int vc = 0; vc < ViewColumns; ++vc) {
        // Each column wraps separately, so a view starting at column 20 continues at the left edge
        // from its 13th column.
        const int x = OverviewLeft + OverviewCellSide * mapColumn(origin.column + vc);
        drawLine(x - 1, top, x + OverviewCellSide, top, FrameColour);
        drawLine(x - 1, bottom, x + OverviewCellSide, bottom, FrameColour);
        if (vc == 0) drawLine(x - 1, top, x - 1, bottom, FrameColour);
        if (vc == ViewColumns - 1) drawLine(x + OverviewCellSide, top, x + OverviewCellSide, bottom, FrameColour);
    }
}

}  // namespace

std::optional<OverviewCell> overviewCellAt(int x, int y) {
    // Tested before dividing, because division truncates towards zero: x = 93 would otherwise
    // count as column 0.
    if (x < OverviewLeft || y < OverviewTop) return std::nullopt;
    const int column = (x - OverviewLeft) / OverviewCellSide;
    const int row = (y - OverviewTop) / OverviewCellSide;
    if (column >= 32 || row >= 30) return std::nullopt;
    return OverviewCell{column, row};
}

ViewOriginState viewOriginCentredOn(OverviewCell cell) {
    // The column may go negative (cell 0 gives -9) and is left unwrapped; the row is clamped, so
    // cell row 29 gives 20, not 24.
    return ViewOriginState{static_cast<std::int16_t>(cell.column - ViewColumns / 2),
                           static_cast<std::int16_t>(std::clamp(cell.row - ViewRows / 2, 0, 20))};
}

void drawWholeMapOverview(const ImageBanks& banks, const Level& level, ViewOriginState origin) {
    const Canvas whole = drawWholeMap(banks, level);
    drawPanel(banks, 2, 4, 37, 23);
    drawText(banks, 124, TitleY, "WHOLE MAP");
    drawBox(OverviewLeft - 2, OverviewTop - 2, OverviewLeft + 32 * OverviewCellSide + 1,
            OverviewTop + 30 * OverviewCellSide + 1, BorderColour);
    drawCells(whole);
    // Must follow the cells, since the frame's lines lie on pixels of neighbouring cells.
    drawViewFrame(origin);
    drawText(banks, 32, HintY, "CLICK A CELL, OR M OR ESCAPE");
}

void runWholeMapOverview(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    drawWholeMapOverview(banks, level, origin);
    // An M or Escape still waiting would close the overview on the first pass.
    discardWaitingKeys();
    std::optional<OverviewCell> chosen;
    bool done = false;
    while (!done) {
        const std::string key = pollKeyUpperCased();
        const MouseReading mouse = mousePoll();
        if (key == "M" || key == "\x1b") done = true;
        if (mouse.left != 0 || mouse.right != 0) {
            // Only x is halved: mouse x 200 becomes 100, which is column 1.
            if (mouse.left != 0) chosen = overviewCellAt(mouse.x / 2, mouse.y);
            // Waits for release, so the same press isn't still down on return; the cell stays the
            // one first pressed.
            MouseReading held = mouse;
            while (held.left != 0 || held.right != 0) held = mousePoll();
            done = true;
        }
        showPageWithCursor();
    }
    if (chosen) origin = viewOriginCentredOn(*chosen);
    drawMapView(banks, level, origin);
}

}  // namespace tessel
