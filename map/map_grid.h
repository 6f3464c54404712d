#pragma once
// The level's grid of cell codes. The map is 32 columns by 30 rows and wraps
// horizontally; array columns 1..32 hold map columns 0..31, and the ghost
// columns 0 and 33 hold copies of columns 32 and 1 so that neighbour rules
// never need to wrap. Column 34 and row 30 are never written and read as 0.
#include <array>
#include <cstdint>

namespace tessel {

using CellCode = std::int16_t;

constexpr int GridColumns = 35;  // array columns 0..34
constexpr int GridRows = 31;     // array rows 0..30
constexpr int MapColumns = 32;
constexpr int MapRows = 30;

class MapGrid {
public:
    // Raises error 9 (subscript out of range) outside columns 0..34, rows 0..30.
    CellCode& operator()(int column, int row);
    CellCode operator()(int column, int row) const;
    void clear();
    bool operator==(const MapGrid&) const = default;

    // Whether the cell at any array column (0..33 and the steps just beyond)
    // holds the other half of the same object as half.
    bool holdsPartnerOf(int half, int column, int row) const;

    // Writes a cell given by any array column, and its ghost copy when it has one.
    void setCellWithGhost(int column, int row, CellCode code, CellCode ghostCode);
    void setCellWithGhost(int column, int row, CellCode code) { setCellWithGhost(column, row, code, code); }

private:
    std::array<std::array<CellCode, GridRows>, GridColumns> cells_{};
};

// Rows 5..24: where pieces 3..8, marker A and the double pieces may stand.
constexpr int InnerRowFirst = 5;
constexpr int InnerRowLast = 24;
constexpr bool innerRows(int row) { return row >= InnerRowFirst && row <= InnerRowLast; }

// The two kinds of double piece: 99 | -6 and -5 | 98 (left | right).
constexpr bool isDoubleHalf(int code) { return code == 99 || code == -6 || code == -5 || code == 98; }
constexpr bool isLeftHalf(int code) { return code == 99 || code == -5; }
constexpr int partnerHalf(int code) {  // the code of the other half of the same object
    return code == 99 ? -6 : code == -6 ? 99 : code == -5 ? 98 : code == 98 ? -5 : 0;
}
// tallImages slot of a half's upper image (the part that reaches into the cell above).
constexpr int upperImageSlot(int code) {
    return code == -5 ? 0 : code == 98 ? 1 : code == 99 ? 4 : code == -6 ? 5 : -1;
}
// tallImages slot of a half's lower image (its own cell).
constexpr int lowerImageSlot(int code) {
    return code == -5 ? 2 : code == 98 ? 3 : code == 99 ? 6 : code == -6 ? 7 : -1;
}

constexpr bool isMarkerACode(int code) { return code >= -4 && code <= -1; }
constexpr bool isMarkerBCode(int code) { return code == 2 || code == -8; }

// The codes the editor writes: 0, the pieces 3..64, the four marker-A and two
// marker-B forms and the double pieces' halves. Code 1, 65..97 and the rest
// only hand-made files hold.
constexpr bool isEditorCode(int code) {
    return code == 0 || (code >= 3 && code <= 64) || isMarkerACode(code) || isMarkerBCode(code) || isDoubleHalf(code);
}

// Codes that may stand only in the inner rows: the pieces 3..8, marker A and
// the double pieces' halves.
constexpr bool staysInInnerRows(int code) {
    return (code >= 3 && code <= 8) || isMarkerACode(code) || isDoubleHalf(code);
}

// Codes whose ghost copy equals the cell: the pieces 9..64 (walls among them)
// and the double pieces' halves. Every other code leaves its ghost at 0.
constexpr bool isCopiedToGhost(int code) { return (code >= 9 && code <= 64) || isDoubleHalf(code); }
// What the editor keeps in the ghost cell of a column that holds code.
constexpr int ghostCodeFor(int code) { return isCopiedToGhost(code) ? code : 0; }

// The real array column (1..32) that an array column stands for: the ghost
// columns 0 and 33 and the steps just beyond them (-1, 34) wrap round.
constexpr int realColumn(int column) { return ((column - 1) % MapColumns + MapColumns) % MapColumns + 1; }
// The ghost column that copies a real column: 33 for 1, 0 for 32, -1 for the rest.
constexpr int ghostColumnOf(int column) { return column == 1 ? 33 : column == 32 ? 0 : -1; }

}  // namespace tessel
