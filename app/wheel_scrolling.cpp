#include "app/wheel_scrolling.h"

#include <cstdlib>

#include "app/edge_scrolling.h"
#include "app/screen_regions.h"
#include "ui/toolbar.h"

namespace tessel {

namespace {

constexpr int PaletteBack = 1, PaletteForward = 11;  // the arrow buttons' slots

int signOf(int v) { return (v > 0) - (v < 0); }

}  // namespace

void turnWheel(const ImageBanks& banks, ToolbarState& toolbar, Level& level, ViewOriginState& origin,
               const MouseReading& pointer, const WheelTurn& turn) {
    if (inMapArea(pointer)) {
        // One notch is one step, each with its redraw, as a pass at an edge.
        const ViewSteps steps = wheelViewSteps(turn);
        for (int i = 0; i < std::abs(steps.columns); ++i) scrollViewBy(banks, level, origin, signOf(steps.columns), 0);
        for (int i = 0; i < std::abs(steps.rows); ++i) scrollViewBy(banks, level, origin, 0, signOf(steps.rows));
    } else if (onPalette(pointer)) {
        const int pieces = wheelPaletteSteps(turn);
        for (int i = 0; i < std::abs(pieces); ++i)
            toolbarAction(banks, toolbar, level, pieces > 0 ? PaletteForward : PaletteBack, -1);
    }
}

}  // namespace tessel
