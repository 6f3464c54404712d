/*
 * Draws the full grid through the map view's own window routine, onto a canvas it returns.
 */
#include "map/whole_map_picture.h"

#include "map/map_view.h"

namespace tessel {

Canvas drawWholeMap(const ImageBanks& banks, const Level& level) {
    Canvas canvas(WholeMapWidth, WholeMapHeight);
    DrawingOnCanvas onCanvas(canvas);
    drawMapWindow(banks, level.grid, MapWindow{0, 0, MapColumns, MapRows, 0, 0});
    return canvas;
}

}  // namespace tessel
