/*
 * Asks a yes-or-no question in a modal box and lays words out to suit its lines. The box draws its
 * panel, buttons and text, then polls keys and mouse together until one settles the answer. Text
 * is cut every 24 characters regardless of blanks, so wording should pass through the layout
 * function first.
 */
#include "ui/question_box.h"

#include <algorithm>
#include <string>
#include <vector>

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

bool questionBox(std::string_view text) {
    // The widest message box, its lines and button row as the message box
    // places them; the two buttons where the text entry dialog has them.
    const int rows = static_cast<int>(text.size() / 25);
    const int buttonTop = 8 * rows + 119;
    const int buttonBottom = 8 * rows + 136;

    // Both buttons are 88 by 18 pixels, so one picture, captured before the labels are drawn,
    // serves either press.
    ImageBank buttonImage(1, 88 * 18);

    drawPanel(7, 11, 33, rows + 17);
    drawBox(71, buttonTop, 158, buttonBottom, 8);
    drawBox(161, buttonTop, 248, buttonBottom, 8);
    captureBlock(71, buttonTop, 158, buttonBottom, buttonImage, 0);
    drawText(83, 8 * rows + 124, "ACCEPT");
    drawText(173, 8 * rows + 124, "CANCEL");
    for (std::size_t start = 0, k = 0; start < text.size(); start += LineLength, ++k)
        drawText(60, 9 * static_cast<int>(k) + 104, text.substr(start, LineLength));

    // Keys typed before the box appeared must not answer it.
    discardWaitingKeys();

    int answer = -1;
    while (answer < 0) {
        const std::string key = pollKeyUpperCased();
        const MouseReading mouse = mousePoll();
        const bool onRow = mouse.y >= buttonTop && mouse.y <= buttonBottom;
        // Keys are tested first, so a key that answers outranks a click read in the same pass.
        if (key == "\r" || key == "Y") answer = 1;
        if (key == "\x1b" || key == "N") answer = 0;
        // Pixels 71..158 and 161..248 across, in mouse units.
        if (answer < 0 && mouse.left != 0 && onRow && mouse.x >= 142 && mouse.x <= 316) {
            pressDialogButton(71, buttonTop, buttonImage, mouse);
            answer = 1;
        } else if (answer < 0 && mouse.left != 0 && onRow && mouse.x >= 322 && mouse.x <= 496) {
            pressDialogButton(161, buttonTop, buttonImage, mouse);
            answer = 0;
        }
        showPageWithCursor();
    }

    drawMapView();
    mouseShow();
    return answer == 1;
}

std::string inBoxLines(std::string_view words) {
    // Starting with one empty line keeps back() valid from the first word.
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string_view word = words.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        // The 1 counts the joining blank: after 20 characters a 3-letter word still fits (24), a
        // 4-letter one starts a new line.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > LineLength) lines.emplace_back();
        std::string& line = lines.back();
        if (!line.empty()) line += ' ';
        line += word.substr(0, LineLength - line.size());
    }
    std::string text;
    // Padding makes each later line start at a multiple of 24, where the box cuts.
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += k + 1 < lines.size() ? lines[k] + std::string(LineLength - lines[k].size(), ' ') : lines[k];
    return text;
}

}  // namespace tessel
