#pragma once
// What the toolbar's steps can make of the four level numbers, starting from
// a new map's 0, 0, 0, 59.

namespace tessel {

// [1] runs 0..FirstNumberMost and round again.
constexpr int FirstNumberMost = 20;
// [2] and [3] belong to marker B: each from 0, together at most SharedNumbersMost,
// and both 0 while the map has no marker B.
constexpr int SharedNumbersMost = 20;
// [4] steps by LastNumberStep from LastNumberLeast to LastNumberMost and round again.
constexpr int LastNumberLeast = 59;
constexpr int LastNumberMost = 499;
constexpr int LastNumberStep = 10;

constexpr bool isToolbarFirstNumber(int value) { return value >= 0 && value <= FirstNumberMost; }
constexpr bool isToolbarSharedPair(int second, int third, bool markerB) {
    if (!markerB) return second == 0 && third == 0;
    return second >= 0 && third >= 0 && second + third <= SharedNumbersMost;
}
constexpr bool isToolbarLastNumber(int value) {
    return value >= LastNumberLeast && value <= LastNumberMost && (value - LastNumberLeast) % LastNumberStep == 0;
}

}  // namespace tessel
