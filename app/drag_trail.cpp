#include "app/drag_trail.h"

#include "app/status_message.h"

#include <cstdlib>

#include "edit/cell_repaint.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"

namespace tessel {

// Bresenham's line: one cell per step along the longer axis; the other axis
// steps when the line has passed the middle between two cells (a line
// exactly on the middle stays, so ties fall the same way in every octant).
std::vector<ViewCell> viewCellsAfter(ViewCell from, ViewCell to) {
    if (from == to) return {to};
    const int dx = std::abs(to.column - from.column), sx = from.column < to.column ? 1 : -1;
    const int dy = std::abs(to.row - from.row), sy = from.row < to.row ? 1 : -1;
    const bool alongColumns = dx >= dy;
    const int major = alongColumns ? dx : dy, minor = alongColumns ? dy : dx;
    std::vector<ViewCell> cells;
    ViewCell at = from;
    int decision = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        (alongColumns ? at.column : at.row) += alongColumns ? sx : sy;
        if (decision > 0) {
            (alongColumns ? at.row : at.column) += alongColumns ? sy : sx;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        cells.push_back(at);
    }
    return cells;
}

CellRule placeSelectedPiece(const ToolbarState& toolbar) {
    return [&toolbar](Level& level, MapCell cell) { return placePiece(level, cell, toolbar.SelectedPiece + 1); };
}
CellRule paintCurrentWall(const ToolbarState& toolbar) {
    return [&toolbar](Level& level, MapCell cell) { return paintWall(level, cell, toolbar.WallStyle); };
}

void editViewCell(const ImageBanks& banks, ViewCell at, Level& level, ViewOriginState origin, const CellRule& rule) {
    if (!inView(at.column, at.row)) return;  // the spare row and the ghosts are never clicked
    const ArrayCell cell = viewCellToMapCell(origin, at.column, at.row);
    const LevelChange change = rule(level, MapCell{cell.column, cell.row});
    showLevelChange(banks, level, origin, change);
    if (change.bell && !change.refusal.empty()) sayOnStatusLine(change.refusal, RefusalSeconds);
}

void dragTo(const ImageBanks& banks, DragTrail& trail, ViewCell at, Level& level, ViewOriginState origin,
            const CellRule& rule) {
    const bool sameView = trail.origin.column == origin.column && trail.origin.row == origin.row;
    if (trail.held && sameView) {
        for (const ViewCell& cell : viewCellsAfter(trail.last, at)) editViewCell(banks, cell, level, origin, rule);
    } else {
        editViewCell(banks, at, level, origin, rule);
    }
    trail = {true, at, origin};
}

}  // namespace tessel
