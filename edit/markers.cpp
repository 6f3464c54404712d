#include "edit/markers.h"

#include "map/editor_level.h"
#include "map/level.h"
#include "map/map_view.h"
#include "ui/level_number_box.h"

namespace tessel {

void forgetMarkerB() {
    editorLevel().markerB = {};
    editorLevel().levelNumbers[2] = 0;
    editorLevel().levelNumbers[3] = 0;
    rewriteLevelNumber(2);
    rewriteLevelNumber(3);
    setMapViewClip();
}

void forgetMarkersAt(int column, int row) {
    const CellPosition cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
    if (editorLevel().markerA == cell) editorLevel().markerA = {};
    if (editorLevel().markerB == cell) forgetMarkerB();
}

}  // namespace tessel
