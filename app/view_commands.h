#pragma once
// Moving the view from the keyboard: the arrow keys step it as one pass at
// a screen edge does, Home goes back to the map's top-left corner.

namespace tessel {

void viewLeft();
void viewRight();
void viewUp();
void viewDown();
// The view origin to column 0, row 0; redrawn when it moved.
void viewHome();

}  // namespace tessel
