#pragma once

namespace tessel {

// A right click in the map view: a self-joining wall of the current style.
void paintWall(int viewColumn, int viewRow);

}  // namespace tessel
