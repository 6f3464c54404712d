#pragma once
// How the edits meet the screen: a square blanked, a picture put with Xor, the
// upper image of a double-piece half put into the cell above. An edit records
// the squares it blanks, so that when one of them lies under the overhang of
// a -8 picture (which reaches over three neighbouring squares and the grid
// lines) the whole view is redrawn instead, and the screen always equals a
// full redraw.
#include "map/map_grid.h"

namespace tessel {

// Starts and ends one edit. The end redraws the whole view (without the
// clock wait) when a blanked square lay under the overhang of a -8 picture,
// before or after the edit.
void beginRepaints();
void finishRepaints();

// Fills view cell (vc, vr)'s square with colour 0, clipped to the view. View
// cells -1..18 x -1..10 touch the view's edge; farther ones draw nothing.
void blankSquare(int viewColumn, int viewRow);

// A cell's own picture, with its upper image when the cell above is in view;
// only for a cell in view.
void putCellPicture(int viewColumn, int viewRow, int code);

// Xor-s the upper image of a half standing at view cell (vc, vr) into the
// cell above, when that cell is in view (view column 0..17, view row 1..10).
// Putting it twice takes it off again.
void putUpperImage(int viewColumn, int viewRow, int code);

// Puts the upper image of a half in array cell (column, row + 1) into view
// cell (vc, vr) above it, when that cell is in view.
void putUpperFromBelow(int viewColumn, int viewRow, int column, int row);

}  // namespace tessel
