// The text entry dialog: a prompt, the current value for reference, an edit
// line and "ACCEPT" / "CANCEL". The caller restores the screen under it.
#include "ui/text_entry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/image_bank.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "ui/dialog_pass.h"
#include "ui/panel.h"
#include "ui/screen_positions.h"
#include "ui/text.h"

namespace tessel {

namespace {

const std::string Enter = "\r";
const std::string Escape = "\x1b";
constexpr char Backspace = 8;

// The edit line shows the end of what was typed.
constexpr std::size_t VisibleTail = 12;
// Reference characters that fit inside the panel, from pixel 72 to 255.
constexpr std::size_t ReferenceRoom = 23;

// A level text is stored as a plain field of the map file: a double quote
// there would make the reader take it for a quoted field, and a line end
// would split the field, so such keys are refused.
bool refusedKey(const std::string& key, EntryKind kind) {
    if (kind != EntryKind::LevelText) return false;
    return key.find_first_of("\"\r\n") != std::string::npos;
}

bool onAccept(const MouseReading& m) { return m.left != 0 && bandOf(EntryAcceptBox).holds(m.x, m.y); }
bool onCancel(const MouseReading& m) { return m.left != 0 && bandOf(EntryCancelBox).holds(m.x, m.y); }

}  // namespace

std::string textEntry(const ImageBanks& banks, std::string_view prompt, double limit, std::string_view reference,
                      EntryKind kind, EntryHelp* help) {
    ImageBank buttonImage(1, 88 * 18);
    const std::size_t most = static_cast<std::size_t>(std::max(0L, std::lround(limit)));
    const std::string cursorMark = prompt.empty() ? std::string() : std::string(1, prompt.back());

    drawPanel(banks, 7, 10, 32, 16);
    drawBox(EntryAcceptBox.left, EntryAcceptBox.top, EntryAcceptBox.right, EntryAcceptBox.bottom, 8);
    drawBox(EntryCancelBox.left, EntryCancelBox.top, EntryCancelBox.right, EntryCancelBox.bottom, 8);
    captureBlock(EntryAcceptBox.left, EntryAcceptBox.top, EntryAcceptBox.right, EntryAcceptBox.bottom, buttonImage, 0);
    drawText(banks, 83, 116, "ACCEPT");
    drawText(banks, 173, 116, "CANCEL");
    drawText(banks, 64, 96, prompt);
    drawText(banks, 64, 86, reference.substr(0, ReferenceRoom));

    discardWaitingKeys();

    std::string buffer;
    std::string key;
    auto drawEditLine = [&](std::size_t blanks = 1) {
        const std::size_t from = buffer.size() > VisibleTail ? buffer.size() - VisibleTail : 0;
        // The trailing blank wipes the cursor mark a longer line left behind.
        drawText(banks, 143, 96, buffer.substr(from) + cursorMark + std::string(blanks, ' '));
    };

    for (;;) {
        do {
            const MouseReading mouse = mousePoll();
            key = pollKeyUpperCased();
            if (onAccept(mouse)) {
                pressDialogButton(EntryAcceptBox.left, EntryAcceptBox.top, buttonImage, mouse);
                key = Enter;
            }
            if (onCancel(mouse)) {
                pressDialogButton(EntryCancelBox.left, EntryCancelBox.top, buttonImage, mouse);
                key = Escape;
            }
            showPageWithCursor();
        } while (key.empty() || (key[0] == Backspace && buffer.empty()));

        if (const std::optional<std::string> helped = help ? help->answer(key, buffer) : std::nullopt) {
            const std::size_t shown = std::min(buffer.size(), VisibleTail);
            buffer = helped->substr(0, most);
            drawEditLine(1 + shown - std::min(shown, buffer.size()));
            continue;
        }

        switch (key[0]) {
            case Backspace:
                buffer.pop_back();
                drawEditLine();
                break;
            case '\r': return buffer;
            case '\x1b': return Escape;
            case '\0':
                // A key without a character (an arrow, Home, Delete, a
                // function key) has nothing to type: appending its code would
                // put character 0 into a file name or a level's file.
                break;
            default:
                if (refusedKey(key, kind)) {
                    beep();
                } else if (buffer.size() < most) {
                    // The limit is checked before appending, so a two-character
                    // key may bring the buffer one over it.
                    buffer += key;
                    drawEditLine();
                }
        }
    }
}

}  // namespace tessel
