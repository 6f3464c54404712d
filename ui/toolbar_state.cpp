/*
 * Holds the toolbar's selection as globals, with one reset to their starting values.
 */
#include "ui/toolbar_state.h"

namespace tessel {

std::int16_t SelectedPiece = 2;
std::int16_t WallStyle = 0;
std::int16_t PieceScroll = 0;

void resetToolbarSelection() {
    SelectedPiece = 2;
    WallStyle = 0;
    PieceScroll = 0;
}

}  // namespace tessel
