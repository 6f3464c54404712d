#pragma once
// A place on the screen in mouse units: x 0..639 (two per pixel), y 0..199.

namespace tessel {

struct MousePoint {
    int x = 0;
    int y = 0;
};

}  // namespace tessel
