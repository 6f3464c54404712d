#pragma once

namespace tessel {

// A left click in the map view: writes piece SelectedPiece + 1 into the cell
// and repaints only what changed. View column 0..17, view row 0..9.
void placePiece(int viewColumn, int viewRow);

}  // namespace tessel
