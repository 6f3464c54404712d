// The mouse driver services, on the installed machine. The cursor is never
// drawn into a page; the presentation asks composeCursor to put it onto the
// copy of the visible page that it hands to the backend.
#include "platform/mouse.h"

#include "platform/emulated_machine.h"

namespace tessel {

namespace {

MouseDriver& driver() { return installedMachine().mouse(); }

}  // namespace

void buildCursorShapes() { driver().buildCursorShapes(); }

std::string standardArrowShape() { return driver().standardArrow(); }

int mouseReset() { return installedMachine().mouseReset(); }

void mouseShow() { driver().show(); }

void mouseHide() { driver().hide(); }

void mouseShowAgain() { driver().showAgain(); }

MouseReading mousePoll() { return installedMachine().mousePoll(); }

void mouseMoveTo(int x, int y) { installedMachine().mouseMoveTo(x, y); }

void mouseSetLimits(int xmin, int ymin, int xmax, int ymax) { driver().setLimits(xmin, ymin, xmax, ymax); }

void mouseSetCursor(int hotX, int hotY, int shape) { driver().setCursor(hotX, hotY, shape); }

WheelTurn takeWheelTurn() { return driver().takeWheelTurn(); }

bool mouseInWindow() { return driver().inWindow(); }
bool mouseShiftHeld() { return driver().shiftHeld(); }
bool mouseCtrlHeld() { return driver().ctrlHeld(); }

bool mouseCursorVisible() { return driver().cursorVisible(); }

int mouseCursorShape() { return driver().cursorShape(); }

MouseReading mousePosition() { return driver().position(); }

void composeCursor(std::uint8_t* frame) { driver().composeCursor(frame); }

}  // namespace tessel
