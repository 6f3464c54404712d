#pragma once
// The keyboard as the editor expects it, whatever the machine calls its keys:
// printable characters as typed (one Latin-1 byte each), 8 / 9 / 13 / 27 for
// Backspace / Tab / Enter / Escape, character 0 followed by the PC scan code
// for the keys that carry no character, and a letter typed with Ctrl as its
// control character (Ctrl+Z is 26). Each backend names its keys in its own
// terms and turns them into these.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace tessel {

// The keys without a character that the editor knows.
enum class NamedKey {
    Backspace, Tab, Enter, Escape,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// The code the editor gets for a named key. F11 has none: it is the window's
// full-screen switch.
std::optional<std::string> namedKeyCode(NamedKey key);

// What a named key pressed with these modifiers gives the editor.
std::optional<KeyPress> namedKeyPress(NamedKey key, bool ctrl, bool shift, bool alt);

// A letter typed with Ctrl (and without Alt) as its control character, with
// its modifiers; nullopt for anything that is not a letter a..z or A..Z.
std::optional<KeyPress> controlLetterPress(char letter, bool shift);

// The typed characters of a UTF-8 text that the editor's byte strings can
// hold (Latin-1 from the blank up, without Delete), one string each; others are dropped.
std::vector<std::string> latin1Characters(std::string_view utf8);

}  // namespace tessel
