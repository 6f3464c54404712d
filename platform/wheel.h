#pragma once
// What a turn of the wheel asks for, the same for every backend: the view
// moves one row per notch, or one column per notch with Shift or on a
// horizontal wheel.

namespace tessel {

// The notches turned since they were last taken.
struct WheelTurn {
    int down = 0;   // towards the user: positive
    int right = 0;  // horizontal wheel, to the right: positive
    bool shift = false;
    bool operator==(const WheelTurn&) const = default;
};

struct ViewSteps {
    int columns = 0;  // positive: the view moves right
    int rows = 0;     // positive: the view moves down
    bool operator==(const ViewSteps&) const = default;
};

// With Shift the vertical wheel moves sideways, down turning to the right.
constexpr ViewSteps wheelViewSteps(const WheelTurn& turn) {
    if (turn.shift) return {turn.right + turn.down, 0};
    return {turn.right, turn.down};
}

// The palette takes every notch as one piece: down and right scroll forward
// (as its right arrow), up and left back.
constexpr int wheelPaletteSteps(const WheelTurn& turn) { return turn.down + turn.right; }

}  // namespace tessel
