#pragma once
// A left or right click on view cell (vc, vr) as the main loop makes it: the
// selected piece placed, or a wall of the current style painted, at the map
// cell shown there, and the change drawn.
#include "app/drag_trail.h"
#include "tests/support/headless_fixture.h"

namespace tessel::testing {

inline void placeInView(int viewColumn, int viewRow) {
    editViewCell(testing::testEditor().banks, {viewColumn, viewRow}, testing::testEditor().level,
                 testing::testEditor().ViewOrigin, placeSelectedPiece(testing::testEditor().toolbar));
}
inline void paintInView(int viewColumn, int viewRow) {
    editViewCell(testing::testEditor().banks, {viewColumn, viewRow}, testing::testEditor().level,
                 testing::testEditor().ViewOrigin, paintCurrentWall(testing::testEditor().toolbar));
}

}  // namespace tessel::testing
