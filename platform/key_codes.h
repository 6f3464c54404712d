#pragma once
// The key codes the editor compares, as the PC keyboard gives them: keys
// without a character come as character 0 and their scan code, and a letter
// typed with Ctrl as its control character (Ctrl+Z is 26). Every backend
// builds its keys with these.
#include <cctype>
#include <string>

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
constexpr int F1 = 59;   // F1..F10 are 59..68
constexpr int F12 = 134;
}  // namespace ScanCode

inline std::string scanCodeKey(int code) { return std::string{'\0', static_cast<char>(code)}; }

// Ctrl (with or without Shift) and a letter a..z, either case.
inline KeyPress ctrlLetter(char letter, bool shift = false) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return KeyPress{std::string(1, static_cast<char>(lower - 'a' + 1)), true, shift, false};
}

}  // namespace tessel
