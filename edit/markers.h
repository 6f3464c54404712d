#pragma once
// Forgetting the unique markers when an edit overwrites their cell, so that
// MarkerA and MarkerB always name a cell that holds their code.

namespace tessel {

// No marker B any more: level numbers 2 and 3, which belong to it, become 0
// and the toolbar shows them; the clip is set back to the map view.
void forgetMarkerB();

// Forgets whichever marker names real array cell (column, row).
void forgetMarkersAt(int column, int row);

}  // namespace tessel
