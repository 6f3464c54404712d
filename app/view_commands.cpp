#include "app/view_commands.h"

#include "app/edge_scrolling.h"
#include "map/editor_level.h"
#include "map/map_view.h"
#include "map/view_origin.h"

namespace tessel {

void viewLeft() { scrollViewBy(-1, 0); }
void viewRight() { scrollViewBy(+1, 0); }
void viewUp() { scrollViewBy(0, -1); }
void viewDown() { scrollViewBy(0, +1); }

void viewHome() {
    if (ViewOrigin.column == 0 && ViewOrigin.row == 0) return;
    ViewOrigin = {0, 0};
    drawMapView(editorLevel());
}

}  // namespace tessel
