#include "edit/place_piece.h"

#include "edit/cell_repaint.h"
#include "edit/double_piece.h"
#include "edit/markers.h"
#include "map/editor_level.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "platform/machine.h"
#include "ui/toolbar_state.h"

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

struct Click {
    int viewColumn, viewRow;
    int column, row;  // real array cell
    int shift;
};

// The old cell of a marker that moves elsewhere: blanked where it is in view,
// with the upper image of a half below it put back. Its ghost holds 0 already.
void takeAwayMarker(CellPosition old) {
    const int d = old.column - ViewOrigin.column;
    const int oldViewColumn = d + wrapShift(d) - 1;
    const int oldViewRow = old.row - ViewOrigin.row;
    blankSquare(oldViewColumn, oldViewRow);
    editorLevel().grid(old.column, old.row) = 0;
    putUpperFromBelow(oldViewColumn, oldViewRow, old.column, old.row);
}

void placeMarker(const Click& at, int p) {
    CellPosition& marker = isMarkerAPiece(p) ? editorLevel().markerA : editorLevel().markerB;
    if (marker.present()) takeAwayMarker(marker);
    const CellCode code = markerCode(p);
    editorLevel().grid(at.column, at.row) = code;
    marker = {static_cast<std::int16_t>(at.column), static_cast<std::int16_t>(at.row)};
    blankSquare(at.viewColumn, at.viewRow);
    putCellPicture(at.viewColumn, at.viewRow, code);
}

// Both kinds of double piece: the clicked half and its partner one column
// away (step +1 for the left half 99, -1 for the right half 98).
void placeDouble(const Click& at, CellCode clickedHalf) {
    const int step = isLeftHalf(clickedHalf) ? 1 : -1;
    const CellCode partner = static_cast<CellCode>(partnerHalf(clickedHalf));
    const int partnerColumn = at.column + step;  // 0..33
    const int partnerViewColumn = at.viewColumn + step;

    if (isDoubleHalf(editorLevel().grid(partnerColumn, at.row)))
        removeDouble(partnerColumn, at.row, partnerViewColumn, at.viewRow);
    // No other double piece may stand directly above or below either half.
    for (int dy : {-1, 1}) {
        clearDoubleAt(0, dy, at.viewColumn, at.viewRow, at.shift);
        clearDoubleAt(step, dy, at.viewColumn, at.viewRow, at.shift);
    }
    // A marker whose cell the partner half takes is forgotten, as the clicked cell's is.
    forgetMarkersAt(realColumn(partnerColumn), at.row);

    editorLevel().grid.setCellWithGhost(partnerColumn, at.row, partner);
    editorLevel().grid.setCellWithGhost(at.column, at.row, clickedHalf);

    blankSquare(at.viewColumn, at.viewRow);
    putCellPicture(at.viewColumn, at.viewRow, clickedHalf);
    if (inView(partnerViewColumn, at.viewRow)) {
        blankSquare(partnerViewColumn, at.viewRow);
        putCellPicture(partnerViewColumn, at.viewRow, partner);
    }
}

void writePiece(const Click& at, int p) {
    if (p == ClearTool) {
        blankSquare(at.viewColumn, at.viewRow);
        editorLevel().grid.setCellWithGhost(at.column, at.row, 0);
    } else if (p <= 64) {
        editorLevel().grid(at.column, at.row) = static_cast<CellCode>(p);
        blankSquare(at.viewColumn, at.viewRow);
        putCellPicture(at.viewColumn, at.viewRow, p);
    } else if (p <= 70) {
        placeMarker(at, p);
    } else {
        placeDouble(at, p == LeftDoublePiece ? CellCode{99} : CellCode{98});
    }
}

}  // namespace

void placePiece(int viewColumn, int viewRow) {
    if (!inView(viewColumn, viewRow)) return;  // the spare row and the ghosts are never clicked
    const ArrayCell cell = viewCellToMapCell(viewColumn, viewRow);
    const Click at{viewColumn, viewRow, cell.column, cell.row, cell.wrapShift};
    const int p = SelectedPiece + 1;
    if (!isPlaceable(p)) return;
    if (mustStayInInnerRows(p) && !innerRows(at.row)) {
        beep();
        return;
    }
    beginRepaints();

    const CellPosition clicked{static_cast<std::int16_t>(at.column), static_cast<std::int16_t>(at.row)};
    if (editorLevel().markerA == clicked) editorLevel().markerA = {};
    if (editorLevel().markerB == clicked && !isMarkerBPiece(p)) forgetMarkerB();

    if (isDoubleHalf(editorLevel().grid(at.column, at.row))) removeDouble(at.column, at.row, viewColumn, viewRow);

    // The ghost copy holds the pieces 9..64; for every other single-cell
    // piece it holds 0. (The marker-B pieces clear it in every row: a ghost
    // left as it was would keep a phantom wall at the seam, which a later
    // join would copy back over marker B's cell.)
    const int ghost = ghostColumnOf(at.column);
    if (ghost >= 0 && p != LeftDoublePiece && p != RightDoublePiece)
        editorLevel().grid(ghost, at.row) = static_cast<CellCode>(ghostCodeFor(codeWrittenBy(p)));

    writePiece(at, p);

    putUpperFromBelow(viewColumn, viewRow, at.column, at.row);
    finishRepaints();
}

}  // namespace tessel
