#pragma once
// The short names of the pieces, as the editor shows them: one table for the
// piece picker, the status line, tessel-check and the manual. Every name is
// written in the editor's own font (capitals, digits, ", " and spaces) and
// is at most PieceNameMost characters long.
#include <string>

namespace tessel {

constexpr int PieceNameMost = 34;
constexpr int FirstPiece = 3;  // the palette's pieces 3..72
constexpr int LastPiece = 72;

// Piece 3..72 of the palette, or 0 for the clear tool ("EMPTY"). Other
// numbers give "PIECE n".
std::string pieceName(int piece);

// The name of what a map cell holds: the piece placed there, or a half of a
// double piece ("TREE, LEFT HALF"); codes the editor never writes give
// "CODE n".
std::string cellName(int code);

// The wall style 1..3 of a style base 0, 15 or 30, as the names count them.
constexpr int wallStyleNumber(int styleBase) { return styleBase / 15 + 1; }

}  // namespace tessel
