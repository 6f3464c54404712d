#include "app/main_loop_keys.h"

#include <optional>
#include <vector>

#include "app/block_gestures.h"
#include "app/finding_steps.h"
#include "app/status_line.h"
#include "app/undo_commands.h"
#include "app/view_commands.h"
#include "platform/backend.h"
#include "platform/key_codes.h"
#include "platform/machine.h"
#include "ui/menu.h"
#include "ui/piece_picker.h"
#include "ui/whole_map_overview.h"

namespace tessel {

namespace {

struct KeyBinding {
    KeyPress key;  // matched on its code and modifiers
    void (*command)();
};

KeyPress scanKey(int code) { return KeyPress{scanCodeKey(code)}; }

const std::vector<KeyBinding> Bindings{
    {ctrlLetter('z'), undoCommand},
    {ctrlLetter('y'), redoCommand},
    {ctrlLetter('z', true), redoCommand},
    {scanKey(ScanCode::Left), viewLeft},
    {scanKey(ScanCode::Right), viewRight},
    {scanKey(ScanCode::Up), viewUp},
    {scanKey(ScanCode::Down), viewDown},
    {scanKey(ScanCode::Home), viewHome},
    {ctrlLetter('s'), saveToLevelFile},
    {KeyPress{"\t"}, runPiecePicker},
    {ctrlLetter('c'), copySelection},
    {ctrlLetter('x'), cutSelection},
    {ctrlLetter('v'), pasteAtPointer},
    {scanKey(ScanCode::Delete), clearSelection},
    {KeyPress{"\x1b"}, cancelBlockGesture},
    {scanKey(ScanCode::F1 + 1), toggleStatusLine},
    {scanKey(ScanCode::F1 + 2), showNextFinding},
    {KeyPress{"m"}, runWholeMapOverview},
    {KeyPress{"M"}, runWholeMapOverview},
};

}  // namespace

void handleMainLoopKeys() {
    while (std::optional<KeyPress> key = pollKeyPress()) {
        for (const KeyBinding& binding : Bindings) {
            if (binding.key == *key) {
                binding.command();
                break;
            }
        }
    }
}

}  // namespace tessel
