#pragma once
// Giving a neighbouring wall the arm that points back at a newly painted cell.

namespace tessel {

void joinWallUp(int viewColumn, int viewRow, int wrapShift);
void joinWallDown(int viewColumn, int viewRow, int wrapShift);
void joinWallLeft(int viewColumn, int viewRow, int wrapShift);
void joinWallRight(int viewColumn, int viewRow, int wrapShift);

}  // namespace tessel
