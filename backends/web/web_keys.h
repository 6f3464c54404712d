#pragma once
// The browser's keys as the editor's key codes (platform/key_codes.h). A
// key-down event names its key by the `key` text of the DOM: the character it
// types, or a name such as "ArrowUp" or "F1".
#include <optional>
#include <string_view>

#include "platform/backend.h"

namespace tessel::web {

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;  // the Command or Windows key: the browser's and the desktop's own shortcuts
};

// What a key-down does in the page.
struct KeyAction {
    enum class Kind { Ignore, ToEditor, FullScreen };
    Kind kind = Kind::Ignore;
    KeyPress press;  // for ToEditor
};

// `key` is the DOM KeyboardEvent.key text (UTF-8). F11 and Alt+Enter switch
// full screen; Ctrl+letter comes as its control character; Ctrl+Alt with a
// character is AltGr on some desktops and types that character.
KeyAction keyAction(std::string_view key, const KeyModifiers& modifiers);

}  // namespace tessel::web
