/*
 * Turns a tool call into a list of cells, runs a single-cell rule on each in turn and sums the
 * changes. The list is finished before the first write, so the edits cannot alter which cells are
 * visited. Each step works on the level its predecessors left, which is why the order of the list
 * matters. Pasting instead translates the block's codes back into palette pieces, then goes over
 * the block's edge a second time for walls that touch it from outside.
 */
#include "edit/level_tools.h"

#include <bitset>

#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "edit/wall_join.h"
#include "edit/wall_pieces.h"
#include "map/map_grid.h"

namespace tessel {

namespace {

// Must stay the number that placePiece takes as its clear tool.
constexpr int ClearTool = 0;

MapCell cellOf(const MapRect& rect, int column, int row) { return {columnAfter(rect.column, column), rect.row + row}; }

// The rectangle with its rows cut at row 29 and its columns at 32.
MapRect withinMap(MapRect rect) {
    rect.columns = std::min(rect.columns, MapColumns);
    // Five rows from row 27 become 30 - 27 = 3. A start row of 30 or more gives zero or fewer, and
    // the loops over the rows then visit nothing.
    rect.rows = std::min(rect.rows, MapRows - rect.row);
    return rect;
}

std::vector<MapCell> readingOrder(const MapRect& rect) {
    std::vector<MapCell> cells;
    for (int r = 0; r < rect.rows; ++r)
        for (int c = 0; c < rect.columns; ++c) cells.push_back(cellOf(rect, c, r));
    return cells;
}

std::vector<MapCell> borderOrder(const MapRect& rect) {
    std::vector<MapCell> cells;
    const int last = rect.columns - 1;
    for (int r = 0; r < rect.rows; ++r) {
        // A one-row rectangle is top and bottom at once and is listed here a single time.
        if (r == 0 || r == rect.rows - 1) {
            for (int c = 0; c <= last; ++c) cells.push_back(cellOf(rect, c, r));
        } else {
            cells.push_back(cellOf(rect, 0, r));
            // With one column the right cell is the left one, already listed.
            if (last > 0) cells.push_back(cellOf(rect, last, r));
        }
    }
    return cells;
}

// A refused placement only sets the bell; the loop goes on with the remaining cells.
CombinedChange placeEach(Level& level, const std::vector<MapCell>& cells, int piece) {
    CombinedChange change;
    for (const MapCell& cell : cells) change.add(placePiece(level, cell, piece));
    return change;
}

// Walls join as they go: of two empty cells side by side, the first is painted without an arm to
// the second, which then finds it, takes ArmLeft and gives it ArmRight.
CombinedChange paintEach(Level& level, const std::vector<MapCell>& cells, int style) {
    CombinedChange change;
    for (const MapCell& cell : cells) change.add(paintWall(level, cell, style));
    return change;
}

// Runs from 0 for column 1, row 0 to 29 * 32 + 31 = 959 for column 32, row 29.
std::size_t regionIndex(MapCell cell) { return static_cast<std::size_t>(cell.row * MapColumns + cell.column - 1); }

// The palette piece that writes code into the cell it is placed in; -1 for
// a code no single placement writes (the partner halves -6 and -5, and the
// codes only hand-made files hold).
int pieceWriting(CellCode code) {
    switch (code) {
        case -1: return 65;
        case -3: return 66;
        case -4: return 67;
        case -2: return 68;
        case 2: return 69;
        case -8: return 70;
        case 99: return 71;
        case 98: return 72;
        // Codes 0 and 3..64 are their own piece numbers, so a 0 in the block pastes as the clear
        // tool, while 1 gives -1.
        default: return code == 0 || (code >= 3 && code <= 64) ? code : -1;
    }
}

// The piece that pastes block cell (c, r), or -1 when the cell is left out.
int pastedPiece(const LevelBlock& block, int c, int r) {
    const CellCode code = block.at(c, r);
    // A 99 in the block's last column has no partner inside it and is left out. With its -6
    // present, placing 99 writes both halves, so the -6 cell itself needs no piece.
    if (code == 99 && !(c + 1 < block.columns && block.at(c + 1, r) == -6)) return -1;
    if (code == 98 && !(c >= 1 && block.at(c - 1, r) == -5)) return -1;
    return pieceWriting(code);
}

bool wallOfStyleAt(const Level& level, int style, int column, int row) {
    // The row is tested before the grid is read, so callers may pass row -1 or 30; columns 0 and
    // 33 are read through the real column they stand for.
    return row >= 0 && row < MapRows && isCurrentStyleWall(style, level.grid(realColumn(column), row));
}

int styleOf(CellCode code) {
    for (int style : {0, 15, 30})
        if (isCurrentStyleWall(style, code)) return style;
    return -1;
}

// A pasted wall on the block's edge meets the walls of its style beside the
// block as painting would join them: arms both ways.
void joinAtEdge(Level& level, CombinedChange& change, const MapRect& rect, int c, int r) {
    const MapCell cell = cellOf(rect, c, r);
    const CellCode code = level.grid(cell.column, cell.row);
    const int style = styleOf(code);
    if (style < 0) return;
    const bool wholeWidth = rect.columns == MapColumns;  // its left and right neighbours are in the block
    // Collects arms towards matching walls outside the block. A corner cell can gain two, and a
    // cell of a one-by-one block all four.
    int outside = 0;
    if (r == 0 && wallOfStyleAt(level, style, cell.column, cell.row - 1)) outside |= ArmUp;
    if (r == rect.rows - 1 && wallOfStyleAt(level, style, cell.column, cell.row + 1)) outside |= ArmDown;
    if (!wholeWidth && c == 0 && wallOfStyleAt(level, style, cell.column - 1, cell.row)) outside |= ArmLeft;
    if (!wholeWidth && c == rect.columns - 1 && wallOfStyleAt(level, style, cell.column + 1, cell.row))
        outside |= ArmRight;
    const int mask = joinMask(style, code);
    if ((mask | outside) == mask) return;
    LevelEdit edit(level);
    edit.setCellWithGhost(cell.column, cell.row, static_cast<CellCode>(wallPiece(style, mask | outside)));
    if (outside & ArmUp) joinWallUp(edit, style, cell);
    if (outside & ArmLeft) joinWallLeft(edit, style, cell);
    if (outside & ArmRight) joinWallRight(edit, style, cell);
    if (outside & ArmDown) joinWallDown(edit, style, cell);
    // Cells the paste already wrote keep their code from before the paste, because add ignores
    // repeats.
    change.add(edit.takeChange());
}

}  // namespace

CombinedChange rectangleOfPieces(Level& level, const MapRect& rect, int piece) {
    return placeEach(level, readingOrder(withinMap(rect)), piece);
}

CombinedChange roomOfWalls(Level& level, const MapRect& rect, int style) {
    return paintEach(level, borderOrder(withinMap(rect)), style);
}

// A flood fill with its own stack instead of recursion, so a region of all 960 cells cannot
// exhaust the call stack.
std::vector<MapCell> fillRegion(const Level& level, MapCell clicked) {
    const CellCode code = level.grid(clicked.column, clicked.row);
    std::bitset<MapColumns * MapRows> inRegion;
    std::vector<MapCell> toVisit{clicked};
    inRegion.set(regionIndex(clicked));
    while (!toVisit.empty()) {
        const MapCell at = toVisit.back();
        toVisit.pop_back();
        const MapCell sides[] = {{realColumn(at.column - 1), at.row},
                                 {realColumn(at.column + 1), at.row},
                                 {at.column, at.row - 1},
                                 {at.column, at.row + 1}};
        for (const MapCell& next : sides) {
            // The row test must come first: regionIndex of a row beyond the map would lie outside
            // the bitset.
            if (next.row < 0 || next.row >= MapRows || inRegion[regionIndex(next)]) continue;
            if (level.grid(next.column, next.row) != code) continue;
            // Marked when pushed, not when popped, so a cell reached from several sides enters the
            // stack once.
            inRegion.set(regionIndex(next));
            toVisit.push_back(next);
        }
    }
    std::vector<MapCell> region;
    // The stack yields cells in no useful order; scanning the bitset gives map order.
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            if (inRegion[regionIndex({column, row})]) region.push_back({column, row});
    return region;
}

CombinedChange fillWithPiece(Level& level, MapCell clicked, int piece) {
    return placeEach(level, fillRegion(level, clicked), piece);
}

CombinedChange fillWithWalls(Level& level, MapCell clicked, int style) {
    return paintEach(level, fillRegion(level, clicked), style);
}

// A double piece cut by the rectangle's edge loses its outer half too, since placePiece removes
// both halves.
CombinedChange clearBlock(Level& level, const MapRect& rect) {
    return placeEach(level, readingOrder(withinMap(rect)), ClearTool);
}

CombinedChange pasteBlock(Level& level, MapCell at, const LevelBlock& block) {
    CombinedChange change;
    const MapRect rect = withinMap(MapRect{at.column, at.row, block.columns, block.rows});
    // The block's own width is tested because rect.columns is already capped at 32; a wider block
    // would otherwise be pasted in part.
    if (block.columns < 1 || block.columns > MapColumns || rect.rows < 1) return change;
    for (int r = 0; r < rect.rows; ++r)
        for (int c = 0; c < rect.columns; ++c)
            if (const int piece = pastedPiece(block, c, r); piece >= 0)
                change.add(placePiece(level, cellOf(rect, c, r), piece));
    for (int r = 0; r < rect.rows; ++r) {
        const bool edgeRow = r == 0 || r == rect.rows - 1;
        for (int c = 0; c < rect.columns; ++c) {
            if (!edgeRow && c != 0 && c != rect.columns - 1) continue;
            // A refused or left-out cell may still hold something else, which must not be joined
            // as if it had been pasted.
            if (level.grid(cellOf(rect, c, r).column, cellOf(rect, c, r).row) == block.at(c, r))
                joinAtEdge(level, change, rect, c, r);
        }
    }
    return change;
}

}  // namespace tessel
