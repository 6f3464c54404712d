// The message box: a few lines of text on a panel in the middle of the map
// area, with one "ACCEPT" button. It serves the title at start, file errors
// and the fatal-error path.
#include "ui/message_box.h"

#include <cmath>
#include <string>

#include "map/map_view.h"
#include "platform/image_bank.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "ui/dialog_pass.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace tessel {

namespace {

constexpr std::size_t LineLength = 24;

}  // namespace

void messageBox(std::string_view text) {
    // The layout follows the length: up to 24 characters stand on one line in
    // a box just wide enough; longer texts get lines of 24 in the widest box.
    const double length = static_cast<double>(text.size());
    const double half = text.size() > LineLength ? 12 : length / 2;
    const int rows = static_cast<int>(text.size() / 25);
    const int lines = static_cast<int>(text.size() / LineLength);
    const int buttonTop = 8 * rows + 119;
    const int buttonBottom = 8 * rows + 136;

    ImageBank buttonImage(1, 88 * 18);

    drawPanel(19 - half, 11, half + 21, rows + 17);
    drawBox(117, buttonTop, 204, buttonBottom, 8);
    captureBlock(117, buttonTop, 204, buttonBottom, buttonImage, 0);
    drawText(129, 8 * rows + 124, "ACCEPT");
    for (int k = 0; k <= lines; ++k) {
        const std::size_t start = LineLength * static_cast<std::size_t>(k);
        if (start >= text.size()) break;  // a line past the end draws nothing
        drawText(156 - 8 * half, 9 * k + 104, text.substr(start, LineLength));
    }

    discardWaitingKeys();

    std::string key;
    while (key != "\r" && key != "\x1b") {
        key = pollKeyUpperCased();
        const MouseReading mouse = mousePoll();
        // Pixels 117..204 across, in mouse units 233..409.
        const bool onButton = mouse.y >= buttonTop && mouse.y <= buttonBottom && mouse.x > 232 && mouse.x < 410;
        if (mouse.left != 0 && onButton) {
            // The inverted button stays: the map-view redraw removes the box.
            pressDialogButton(117, buttonTop, buttonImage, mouse);
            key = "\r";
        }
        showPageWithCursor();
    }

    drawMapView();
    mouseShow();
}

}  // namespace tessel
