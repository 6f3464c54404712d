#pragma once
// Wall pieces of the three styles and their arms.

namespace tessel {

// Arms: 1 up, 2 down, 4 left, 8 right.
enum WallArm { ArmUp = 1, ArmDown = 2, ArmLeft = 4, ArmRight = 8 };

// The style bases: 0, 15 and 30.
constexpr bool isWallStyle(int style) { return style == 0 || style == 15 || style == 30; }

// The piece of style base s (0, 15, 30) for a mask 0..15; 15 is the cross 62 + s/15.
// Raises error 5 for any other style or mask.
int wallPiece(int style, int mask);
// The arms of a wall piece of style s, or -1 when the code is no wall of that style.
int joinMask(int style, int code);
bool isCurrentStyleWall(int style, int code);

}  // namespace tessel
