/*
 * The arrow commands each pass one step along one axis to scrollViewBy, negative for left and up;
 * viewHome sets the origin itself and redraws.
 */
#include "app/view_commands.h"

#include "app/edge_scrolling.h"
#include "map/map_view.h"
#include "map/view_origin.h"

namespace tessel {

void viewLeft(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    scrollViewBy(banks, level, origin, -1, 0);
}
void viewRight(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    scrollViewBy(banks, level, origin, +1, 0);
}
void viewUp(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    scrollViewBy(banks, level, origin, 0, -1);
}
void viewDown(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    scrollViewBy(banks, level, origin, 0, +1);
}

void viewHome(const ImageBanks& banks, const Level& level, ViewOriginState& origin) {
    // Already at the corner, the view would look the same, so the redraw is skipped.
    if (origin.column == 0 && origin.row == 0) return;
    origin = {0, 0};
    drawMapView(banks, level, origin);
}

}  // namespace tessel
