#pragma once
// What every modal loop of the editor does on each pass, and how its buttons
// answer a press.
#include <string>

#include "platform/image_bank.h"
#include "platform/mouse.h"

namespace tessel {

// The cursor shows only while the page is copied, so it never lands in a page.
void showPageWithCursor();

// Keys typed before a dialog appeared must not act on it unseen.
void discardWaitingKeys();

// The next key, upper-cased ("" when none is waiting).
std::string pollKeyUpperCased();

// A pressed dialog button: its picture inverted on screen until the button is
// released, the pointer put back where the press was, then one clock tick so
// the press is seen. The inverted picture stays; the caller redraws the area.
void pressDialogButton(int x, int y, const ImageBank& buttonImage, const MouseReading& press);

}  // namespace tessel
