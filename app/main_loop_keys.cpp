/*
 * Turns the keys waiting in the main loop into editor commands. A table pairs each key with a
 * small function, and the handler takes one key at a time, searches the table from the top and
 * runs the first match. The functions keep no state: each passes on the parts of the one Editor
 * its command needs, so what one key changes is there for the next key of the same pass.
 */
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

// Order matters only if two entries share a key: the upper one wins. The functions must capture
// nothing, or they would not convert to the plain pointer in KeyBinding. A letter's case counts,
// so the overview is bound to both m and M.
const std::vector<KeyBinding> Bindings{
    {ctrlLetter('z'), [](Editor& e) { undoCommand(e.banks, e.level, e.history, e.ViewOrigin); }},
    {ctrlLetter('y'), [](Editor& e) { redoCommand(e.banks, e.level, e.history, e.ViewOrigin); }},
    {ctrlLetter('z', true), [](Editor& e) { redoCommand(e.banks, e.level, e.history, e.ViewOrigin); }},
    {scanKey(ScanCode::Left), [](Editor& e) { viewLeft(e.banks, e.level, e.ViewOrigin); }},
    {scanKey(ScanCode::Right), [](Editor& e) { viewRight(e.banks, e.level, e.ViewOrigin); }},
    {scanKey(ScanCode::Up), [](Editor& e) { viewUp(e.banks, e.level, e.ViewOrigin); }},
    {scanKey(ScanCode::Down), [](Editor& e) { viewDown(e.banks, e.level, e.ViewOrigin); }},
    {scanKey(ScanCode::Home), [](Editor& e) { viewHome(e.banks, e.level, e.ViewOrigin); }},
    {ctrlLetter('s'), [](Editor& e) { saveToLevelFile(e.banks, e.files, e.level, e.ViewOrigin); }},
    {KeyPress{"\t"}, [](Editor& e) { runPiecePicker(e.banks, e.toolbar, e.level, e.ViewOrigin); }},
    {ctrlLetter('c'), [](Editor& e) { copySelection(e.blockGestures, e.level); }},
    {ctrlLetter('x'), [](Editor& e) { cutSelection(e.banks, e.blockGestures, e.level, e.history, e.ViewOrigin); }},
    {ctrlLetter('v'),
     [](Editor& e) {
         pasteAtPointer(e.banks, e.blockGestures, e.level, e.history, e.ViewOrigin, e.pointer.MouseState);
     }},
    {scanKey(ScanCode::Delete),
     [](Editor& e) { clearSelection(e.banks, e.blockGestures, e.level, e.history, e.ViewOrigin); }},
    {KeyPress{"\x1b"}, [](Editor& e) { cancelBlockGesture(e.blockGestures); }},
    {scanKey(ScanCode::F1 + 1), [](Editor& e) { toggleStatusLine(e.statusLine); }},
    {scanKey(ScanCode::F1 + 2),
     [](Editor& e) { showNextFinding(e.banks, e.level, e.findings, e.findingsShown, e.ViewOrigin); }},
    {KeyPress{"m"}, [](Editor& e) { runWholeMapOverview(e.banks, e.level, e.ViewOrigin); }},
    {KeyPress{"M"}, [](Editor& e) { runWholeMapOverview(e.banks, e.level, e.ViewOrigin); }},
};

}  // namespace

void handleMainLoopKeys(Editor& editor) {
    // The next key is polled only after the command has returned, so two commands never overlap
    // within a pass.
    while (std::optional<KeyPress> key = pollKeyPress()) {
        for (const KeyBinding& binding : Bindings) {
            if (binding.key == *key) {
                binding.command(editor);
                // Ends only the search of the table; the outer loop goes on to the next key.
                break;
            }
        }
    }
}

}  // namespace tessel
