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
    void (*command)(Editor& editor);
};

KeyPress scanKey(int code) { return KeyPress{scanCodeKey(code)}; }

const std::vector<KeyBinding> Bindings{
    {ctrlLetter('z'), [](Editor&) { undoCommand(); }},
    {ctrlLetter('y'), [](Editor&) { redoCommand(); }},
    {ctrlLetter('z', true), [](Editor&) { redoCommand(); }},
    {scanKey(ScanCode::Left), [](Editor&) { viewLeft(); }},
    {scanKey(ScanCode::Right), [](Editor&) { viewRight(); }},
    {scanKey(ScanCode::Up), [](Editor&) { viewUp(); }},
    {scanKey(ScanCode::Down), [](Editor&) { viewDown(); }},
    {scanKey(ScanCode::Home), [](Editor&) { viewHome(); }},
    {ctrlLetter('s'), [](Editor&) { saveToLevelFile(); }},
    {KeyPress{"\t"}, [](Editor& e) { runPiecePicker(e.toolbar); }},
    {ctrlLetter('c'), [](Editor&) { copySelection(); }},
    {ctrlLetter('x'), [](Editor&) { cutSelection(); }},
    {ctrlLetter('v'), [](Editor& e) { pasteAtPointer(e.pointer.MouseState); }},
    {scanKey(ScanCode::Delete), [](Editor&) { clearSelection(); }},
    {KeyPress{"\x1b"}, [](Editor&) { cancelBlockGesture(); }},
    {scanKey(ScanCode::F1 + 1), [](Editor&) { toggleStatusLine(); }},
    {scanKey(ScanCode::F1 + 2), [](Editor&) { showNextFinding(); }},
    {KeyPress{"m"}, [](Editor&) { runWholeMapOverview(); }},
    {KeyPress{"M"}, [](Editor&) { runWholeMapOverview(); }},
};

}  // namespace

void handleMainLoopKeys(Editor& editor) {
    while (std::optional<KeyPress> key = pollKeyPress()) {
        for (const KeyBinding& binding : Bindings) {
            if (binding.key == *key) {
                binding.command(editor);
                break;
            }
        }
    }
}

}  // namespace tessel
