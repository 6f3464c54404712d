#pragma once
// The full redraw of the map view: dotted grid, seam and band lines, and the
// picture of every visible cell, paced by the clock.

namespace tessel {

// Redraws the whole view and waits for the next clock tick.
void drawMapView();
// The same picture without the clock wait (for repaints that must agree with
// a full redraw, and for benchmarks).
void drawMapViewNow();

// Draws the picture of one cell code with its picture position at (x0, y0):
// the single-cell rule shared by the full redraw and by every repaint.
// Unknown codes show a small placeholder; codes with no picture draw nothing.
void drawCellPicture(int code, int x0, int y0, bool withUpper, bool withLower);

}  // namespace tessel
