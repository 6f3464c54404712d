#include "edit/place_piece.h"

#include <string>

#include "map/piece_names.h"

#include "edit/double_piece.h"
#include "edit/markers.h"
#include "map/map_grid.h"

namespace tessel {

namespace {

constexpr int ClearTool = 0;
constexpr int LeftDoublePiece = 71;   // 99 here, -6 to the right
constexpr int RightDoublePiece = 72;  // 98 here, -5 to the left

bool isMarkerAPiece(int p) { return p >= 65 && p <= 68; }
bool isMarkerBPiece(int p) { return p == 69 || p == 70; }
bool isPlaceable(int p) { return p == ClearTool || (p >= 3 && p <= 72); }

CellCode markerCode(int p) {
    switch (p) {
        case 65: return -1;
        case 66: return -3;
        case 67: return -4;
        case 68: return -2;
        case 69: return 2;
        default: return -8;
    }
}

// The code piece p writes into the clicked cell.
CellCode codeWrittenBy(int p) {
    if (p <= 64) return static_cast<CellCode>(p);
    if (p <= 70) return markerCode(p);
    return p == LeftDoublePiece ? CellCode{99} : CellCode{98};
}

bool mustStayInInnerRows(int p) { return staysInInnerRows(codeWrittenBy(p)); }

void placeMarker(LevelEdit& edit, MapCell at, int p) {
    CellPosition& marker = isMarkerAPiece(p) ? edit.level().markerA : edit.level().markerB;
    // The old cell of a marker that moves elsewhere; its ghost holds 0 already.
    if (marker.present()) edit.set(marker.column, marker.row, 0);
    edit.set(at.column, at.row, markerCode(p));
    marker = {static_cast<std::int16_t>(at.column), static_cast<std::int16_t>(at.row)};
}

// Both kinds of double piece: the clicked half and its partner one column
// away (step +1 for the left half 99, -1 for the right half 98).
void placeDouble(LevelEdit& edit, MapCell at, CellCode clickedHalf) {
    const int step = isLeftHalf(clickedHalf) ? 1 : -1;
    const CellCode partner = static_cast<CellCode>(partnerHalf(clickedHalf));
    const int partnerColumn = at.column + step;  // 0..33

    if (isDoubleHalf(edit(partnerColumn, at.row))) removeDouble(edit, partnerColumn, at.row);
    // No other double piece may stand directly above or below either half.
    for (int dy : {-1, 1}) {
        clearDoubleAt(edit, at, 0, dy);
        clearDoubleAt(edit, at, step, dy);
    }
    // A marker whose cell the partner half takes is forgotten, as the clicked cell's is.
    forgetMarkersAt(edit, realColumn(partnerColumn), at.row);

    edit.setCellWithGhost(partnerColumn, at.row, partner);
    edit.setCellWithGhost(at.column, at.row, clickedHalf);
}

void writePiece(LevelEdit& edit, MapCell at, int p) {
    if (p == ClearTool)
        edit.setCellWithGhost(at.column, at.row, 0);
    else if (p <= 64)
        edit.set(at.column, at.row, static_cast<CellCode>(p));
    else if (p <= 70)
        placeMarker(edit, at, p);
    else
        placeDouble(edit, at, p == LeftDoublePiece ? CellCode{99} : CellCode{98});
}

std::string refusalOutsideInnerRows(int p) {
    const std::string what = isMarkerAPiece(p) ? "MARKER A" : isMarkerBPiece(p) ? "MARKER B" : pieceName(p);
    return what + " STAYS IN ROWS " + std::to_string(InnerRowFirst) + ".." + std::to_string(InnerRowLast);
}

}  // namespace

LevelChange placePiece(Level& level, MapCell at, int p) {
    LevelEdit edit(level);
    if (!isPlaceable(p)) return {};
    if (mustStayInInnerRows(p) && !innerRows(at.row)) {
        edit.change().bell = true;
        edit.change().refusal = refusalOutsideInnerRows(p);
        return edit.takeChange();
    }

    const CellPosition clicked{static_cast<std::int16_t>(at.column), static_cast<std::int16_t>(at.row)};
    if (level.markerA == clicked) level.markerA = {};
    if (level.markerB == clicked && !isMarkerBPiece(p)) forgetMarkerB(edit);

    if (isDoubleHalf(edit(at.column, at.row))) removeDouble(edit, at.column, at.row);

    // The ghost copy holds the pieces 9..64; for every other single-cell
    // piece it holds 0. (The marker-B pieces clear it in every row: a ghost
    // left as it was would keep a phantom wall at the seam, which a later
    // join would copy back over marker B's cell.)
    const int ghost = ghostColumnOf(at.column);
    if (ghost >= 0 && p != LeftDoublePiece && p != RightDoublePiece)
        edit.set(ghost, at.row, static_cast<CellCode>(ghostCodeFor(codeWrittenBy(p))));

    writePiece(edit, at, p);
    return edit.takeChange();
}

}  // namespace tessel
