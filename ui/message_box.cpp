// The message box: a few lines of text on a panel in the middle of the map
// area, with one "ACCEPT" button. It serves the title at start, file errors
// and the fatal-error path; as a question, with "ACCEPT" and "CANCEL", it
// offers the map an earlier run kept.
#include "ui/message_box.h"

#include <cmath>
#include <string>
#include <vector>

#include "map/map_view.h"
#include "platform/image_bank.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/wait_for_input.h"
#include "ui/dialog_pass.h"
#include "ui/panel.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/text_lines.h"

namespace tessel {

namespace {

constexpr std::size_t LineLength = 24;

// The question's two buttons: pixels 71..158 and 161..248, in mouse units
// 142..316 and 322..496, as in the text entry dialog.
bool onQuestionButton(const MouseReading& m, const PixelBox& button) {
    return m.left != 0 && bandOf(button).holds(m.x, m.y);
}

}  // namespace

void messageBox(const ImageBanks& banks, const Level& level, ViewOriginState origin, std::string_view text) {
    // The layout follows the length: up to 24 characters stand on one line in
    // a box just wide enough; longer texts get lines of 24 in the widest box.
    const double length = static_cast<double>(text.size());
    const double half = text.size() > LineLength ? 12 : length / 2;
    const int rows = static_cast<int>(text.size() / 25);
    const int lines = static_cast<int>(text.size() / LineLength);
    const PixelBox button = boxAcceptBox(rows);

    ImageBank buttonImage(1, 88 * 18);

    drawPanel(banks, 19 - half, 11, half + 21, rows + 17);
    drawBox(button.left, button.top, button.right, button.bottom, 8);
    captureBlock(button.left, button.top, button.right, button.bottom, buttonImage, 0);
    drawText(banks, 129, 8 * rows + 124, "ACCEPT");
    for (int k = 0; k <= lines; ++k) {
        const std::size_t start = LineLength * static_cast<std::size_t>(k);
        if (start >= text.size()) break;  // a line past the end draws nothing
        drawText(banks, 156 - 8 * half, 9 * k + 104, text.substr(start, LineLength));
    }
    // Not every box answers input (a failed idle task, a request): each is
    // shown before its loop first sleeps.
    noteActivity();

    discardWaitingKeys();

    std::string key;
    while (key != "\r" && key != "\x1b") {
        key = pollKeyUpperCased();
        const MouseReading mouse = mousePoll();
        // Pixels 117..204 across, in mouse units 233..409.
        if (mouse.left != 0 && boxAcceptBand(rows).holds(mouse.x, mouse.y)) {
            // The inverted button stays: the map-view redraw removes the box.
            pressDialogButton(button.left, button.top, buttonImage, mouse);
            key = "\r";
        }
        showPageWithCursor();
    }

    drawMapView(banks, level, origin);
    mouseShow();
}

bool askInMessageBox(const ImageBanks& banks, const Level& level, ViewOriginState origin, std::string_view text) {
    const std::vector<std::string> lines = breakIntoLines(text, LineLength);
    const int rows = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
    const PixelBox accept = questionAcceptBox(rows);
    const PixelBox cancel = questionCancelBox(rows);

    ImageBank buttonImage(1, 88 * 18);

    drawPanel(banks, 7, 11, 33, rows + 17);
    drawBox(accept.left, accept.top, accept.right, accept.bottom, 8);
    drawBox(cancel.left, cancel.top, cancel.right, cancel.bottom, 8);
    captureBlock(accept.left, accept.top, accept.right, accept.bottom, buttonImage, 0);
    drawText(banks, 83, accept.top + 5, "ACCEPT");
    drawText(banks, 173, cancel.top + 5, "CANCEL");
    for (std::size_t k = 0; k < lines.size(); ++k) drawText(banks, 60, 9 * static_cast<int>(k) + 104, lines[k]);
    noteActivity();  // shown before the loop first sleeps, as the message box is

    discardWaitingKeys();

    std::string key;
    while (key != "\r" && key != "\x1b") {
        key = pollKeyUpperCased();
        if (key == "Y") key = "\r";
        if (key == "N") key = "\x1b";
        const MouseReading mouse = mousePoll();
        if (onQuestionButton(mouse, accept)) {
            pressDialogButton(accept.left, accept.top, buttonImage, mouse);
            key = "\r";
        } else if (onQuestionButton(mouse, cancel)) {
            pressDialogButton(cancel.left, cancel.top, buttonImage, mouse);
            key = "\x1b";
        }
        showPageWithCursor();
    }

    drawMapView(banks, level, origin);
    mouseShow();
    return key == "\r";
}

}  // namespace tessel
