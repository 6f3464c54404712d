#include "app/view_commands.h"

#include "app/edge_scrolling.h"
#include "map/editor_level.h"
#include "map/map_view.h"
#include "map/view_origin.h"

namespace tessel {

void viewLeft(ViewOriginState& origin) { scrollViewBy(origin, -1, 0); }
void viewRight(ViewOriginState& origin) { scrollViewBy(origin, +1, 0); }
void viewUp(ViewOriginState& origin) { scrollViewBy(origin, 0, -1); }
void viewDown(ViewOriginState& origin) { scrollViewBy(origin, 0, +1); }

void viewHome(ViewOriginState& origin) {
    if (origin.column == 0 && origin.row == 0) return;
    origin = {0, 0};
    drawMapView(editorLevel(), origin);
}

}  // namespace tessel
