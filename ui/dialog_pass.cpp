/*
 * Wraps the page display, key polling and button feedback that dialogs share, on top of the
 * platform's mouse, screen and clock calls.
 */
#include "ui/dialog_pass.h"

#include <cctype>

#include "platform/machine.h"
#include "platform/screen.h"

namespace tessel {

void showPageWithCursor() {
    mouseShow();
    showPage();
    mouseHide();
}

void discardWaitingKeys() {
    while (!pollKey().empty()) {}
}

std::string pollKeyUpperCased() {
    std::string key = pollKey();
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void pressDialogButton(int x, int y, const ImageBank& buttonImage, const MouseReading& press) {
    putBlock(x, y, buttonImage, 0, PutMode::Xor);
    showPageWithCursor();
    // Starting from the press itself means that a reading with left at 0 skips the polling.
    MouseReading held = press;
    while (held.left != 0) held = mousePoll();
    mouseMoveTo(press.x, press.y);
    waitForClockTick(secondsNow());
}

}  // namespace tessel
