#pragma once
// The graphics cursor shapes in the mouse driver's 64-byte form: 16
// screen-mask words then 16 cursor-mask words, each stored low byte first,
// bit 15 the leftmost pixel.
#include <array>
#include <string>

namespace tessel {

// The editor's nine shapes, from their hexadecimal table: 0 crosshair, 1..4
// up, down, left, right, 5..8 up-left, down-left, up-right, down-right.
// Index 9 stays empty.
using CursorShapes = std::array<std::string, 10>;
CursorShapes editorCursorShapes();

// The driver's own arrow, shown after a reset.
std::string standardArrowBytes();

}  // namespace tessel
