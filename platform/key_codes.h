#pragma once
// The key codes the editor compares, as the PC keyboard gives them:
// printable characters as typed (one Latin-1 byte each), 8 / 9 / 13 / 27 for
// Backspace / Tab / Enter / Escape, keys without a character as character 0
// and their scan code, and a letter typed with Ctrl as its control character
// (Ctrl+Z is 26). Every backend builds its keys with these, naming its keys
// in its own terms.
#include <cctype>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace tessel {

namespace ScanCode {
constexpr int Home = 71;
constexpr int Up = 72;
constexpr int PageUp = 73;
constexpr int Left = 75;
constexpr int Right = 77;
constexpr int End = 79;
constexpr int Down = 80;
constexpr int PageDown = 81;
constexpr int Insert = 82;
constexpr int Delete = 83;
constexpr int F1 = 59;  // F1..F10 are 59..68
constexpr int F12 = 134;
}  // namespace ScanCode

inline std::string scanCodeKey(int code) { return std::string{'\0', static_cast<char>(code)}; }

// Ctrl (with or without Shift) and a letter a..z, either case.
inline KeyPress ctrlLetter(char letter, bool shift = false) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return KeyPress{std::string(1, static_cast<char>(lower - 'a' + 1)), true, shift, false};
}

// The keys without a character that the editor knows.
// clang-format off
enum class NamedKey {
    Backspace, Tab, Enter, Escape,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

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

// A held key repeats only as fast as the editor takes it: a repeat of the key
// still waiting last is dropped, so that holding an arrow (each step lasts a
// clock tick) does not run on after the key is let go.
bool repeatIsDropped(const std::deque<KeyPress>& waiting, const KeyPress& press, bool repeat);

}  // namespace tessel
