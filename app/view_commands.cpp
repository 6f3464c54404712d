#include "app/view_commands.h"

#include "app/edge_scrolling.h"
#include "map/editor_level.h"
#include "map/map_view.h"
#include "map/view_origin.h"

namespace tessel {

void viewLeft(const ImageBanks& banks, ViewOriginState& origin) { scrollViewBy(banks, origin, -1, 0); }
void viewRight(const ImageBanks& banks, ViewOriginState& origin) { scrollViewBy(banks, origin, +1, 0); }
void viewUp(const ImageBanks& banks, ViewOriginState& origin) { scrollViewBy(banks, origin, 0, -1); }
void viewDown(const ImageBanks& banks, ViewOriginState& origin) { scrollViewBy(banks, origin, 0, +1); }

void viewHome(const ImageBanks& banks, ViewOriginState& origin) {
    if (origin.column == 0 && origin.row == 0) return;
    origin = {0, 0};
    drawMapView(banks, editorLevel(), origin);
}

}  // namespace tessel
