/*
 * Finds a view cell's array cell: origin 31 plus view column 5 wraps to column 5.
 */
#include "map/view_origin.h"

namespace tessel {

ArrayCell viewCellToMapCell(ViewOriginState origin, int viewColumn, int viewRow) {
    const int s = origin.column + viewColumn;
    const int shift = wrapShift(s);
    return ArrayCell{s + shift + 1, origin.row + viewRow, shift};
}

}  // namespace tessel
