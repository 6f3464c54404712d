#pragma once
// The mouse driver services the editor uses: reset, show/hide (nesting),
// poll, move, limits and graphics cursor shape. Positions are mouse units:
// x 0..639 (two per pixel), y 0..199. The cursor is never drawn into a page:
// it is composited onto the visible page whenever that is presented, and a
// shown cursor follows the pointer in every poll, as a driver's cursor does.
#include <cstdint>
#include <string>

#include "platform/mouse_driver.h"
#include "platform/wheel.h"

namespace tessel {

// The program's calls on the installed machine's mouse driver
// (platform/emulated_machine.h, platform/mouse_driver.h).

// The nine cursor shapes are the driver's own, built when the machine starts;
// this builds them again from their hexadecimal table.
void buildCursorShapes();

int mouseReset();  // -1 when a pointing device answers; hides the cursor, standard arrow
void mouseShow();
// Shows the cursor however often it was hidden (editing resumes after a
// loop that was left half-way).
void mouseShowAgain();
void mouseHide();
MouseReading mousePoll();
void mouseMoveTo(int x, int y);
void mouseSetLimits(int xmin, int ymin, int xmax, int ymax);
void mouseSetCursor(int hotX, int hotY, int shape);

// The wheel notches that every poll since the last take has seen.
WheelTurn takeWheelTurn();
// Whether the last poll found the pointer inside the window (always true full
// screen).
bool mouseInWindow();
// Whether Shift and Ctrl were held at the last poll's reading.
bool mouseShiftHeld();
bool mouseCtrlHeld();

// Read access for the presentation layer and tests.
bool mouseCursorVisible();
int mouseCursorShape();  // 0..8, or -1 for the driver's standard arrow
// Draws the cursor, when it is shown, onto a 320 x 200 attribute frame (a copy
// of the visible page) at the pointer less the hot spot, cut at the screen edges.
void composeCursor(std::uint8_t* frame);
MouseReading mousePosition();      // where the driver last put or saw the pointer
std::string standardArrowShape();  // the driver's own arrow, in the same 64-byte form

}  // namespace tessel
