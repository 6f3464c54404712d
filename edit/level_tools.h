#pragma once
// The tools that edit many cells at once, each made of the single-cell rules
// (placePiece, paintWall) taken in a fixed order, as that sequence of clicks
// would leave the level. A refused cell stays as it is and rings the one bell
// of the whole tool. Nothing is drawn.
//
//   tool                 cells, in this order                        each as
//   rectangleOfPieces    the rectangle in reading order (rows top    a left click with the piece
//                        to bottom, each row left to right)
//   roomOfWalls          its border: the top row left to right;      a right click with the style
//                        each middle row its left, then its right
//                        cell; the bottom row left to right
//   fillWithPiece/Walls  the region (fillRegion) in map order:       a left / right click
//                        rows 0..29, each row's columns ascending
//   clearBlock           the rectangle in reading order              a click with the clear tool
//   pasteBlock           the block in reading order, then its        placing the cell's code; then
//                        edge cells again in border order            the edge walls joined
#include <vector>

#include "edit/combined_change.h"
#include "edit/level_change.h"
#include "map/level.h"
#include "map/level_block.h"

namespace tessel {

CombinedChange rectangleOfPieces(Level& level, const MapRect& rect, int piece);
CombinedChange roomOfWalls(Level& level, const MapRect& rect, int style);

// The cells that hold the clicked cell's code and are joined to it by sides
// (left and right wrap across the seam; rows 0 and 29 are ends), in map order.
std::vector<MapCell> fillRegion(const Level& level, MapCell clicked);
// The region is found before the first cell changes.
CombinedChange fillWithPiece(Level& level, MapCell clicked, int piece);
CombinedChange fillWithWalls(Level& level, MapCell clicked, int style);

CombinedChange clearBlock(Level& level, const MapRect& rect);

// The block with its top-left cell at `at`; rows below row 29 are left out.
// Each cell is given its code as placing that code would: 0 as the clear
// tool, 3..64 as that piece, a marker form as its marker piece (so the marker
// moves there). A double piece is placed from the cell a click places it
// from (99 from its left half, 98 from its right one); a half whose partner
// is not in the block, and a code the editor never writes, leave their cell
// as it is. Then each pasted wall on the block's edge joins the walls of its
// style outside the block, as painting it would: it gains the arms towards
// them and they gain the arms back.
CombinedChange pasteBlock(Level& level, MapCell at, const LevelBlock& block);

}  // namespace tessel
