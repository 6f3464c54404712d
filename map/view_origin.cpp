#include "map/view_origin.h"

namespace tessel {

ViewOriginState ViewOrigin;

ArrayCell viewCellToMapCell(int viewColumn, int viewRow) {
    const int s = ViewOrigin.column + viewColumn;
    const int shift = wrapShift(s);
    return ArrayCell{s + shift + 1, ViewOrigin.row + viewRow, shift};
}

}  // namespace tessel
