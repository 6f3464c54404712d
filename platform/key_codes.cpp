#include "platform/key_codes.h"

namespace tessel {

namespace {

std::string scanCode(int code) { return std::string{'\0', static_cast<char>(code)}; }

}  // namespace

std::optional<std::string> namedKeyCode(NamedKey key) {
    switch (key) {
        case NamedKey::Backspace: return std::string(1, '\x08');
        case NamedKey::Tab: return std::string(1, '\x09');
        case NamedKey::Enter: return std::string(1, '\x0D');
        case NamedKey::Escape: return std::string(1, '\x1B');
        case NamedKey::Up: return scanCode(72);
        case NamedKey::Down: return scanCode(80);
        case NamedKey::Left: return scanCode(75);
        case NamedKey::Right: return scanCode(77);
        case NamedKey::Home: return scanCode(71);
        case NamedKey::End: return scanCode(79);
        case NamedKey::PageUp: return scanCode(73);
        case NamedKey::PageDown: return scanCode(81);
        case NamedKey::Insert: return scanCode(82);
        case NamedKey::Delete: return scanCode(83);
        case NamedKey::F11: return std::nullopt;  // the full-screen switch
        case NamedKey::F12: return scanCode(134);
        default: break;
    }
    // F1..F10 are scan codes 59..68.
    return scanCode(59 + (static_cast<int>(key) - static_cast<int>(NamedKey::F1)));
}

std::optional<KeyPress> namedKeyPress(NamedKey key, bool ctrl, bool shift, bool alt) {
    std::optional<std::string> code = namedKeyCode(key);
    if (!code) return std::nullopt;
    return KeyPress{std::move(*code), ctrl, shift, alt};
}

std::optional<KeyPress> controlLetterPress(char letter, bool shift) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return std::nullopt;
    return KeyPress{std::string(1, static_cast<char>(letter - 'a' + 1)), true, shift, false};
}

std::vector<std::string> latin1Characters(std::string_view utf8) {
    std::vector<std::string> typed;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        unsigned codePoint;
        int more;
        if (*p < 0x80) { codePoint = *p; more = 0; }
        else if ((*p & 0xE0) == 0xC0) { codePoint = *p & 0x1Fu; more = 1; }
        else if ((*p & 0xF0) == 0xE0) { codePoint = *p & 0x0Fu; more = 2; }
        else if ((*p & 0xF8) == 0xF0) { codePoint = *p & 0x07u; more = 3; }
        else { ++p; continue; }  // a stray continuation byte
        ++p;
        bool whole = true;
        for (int i = 0; i < more; ++i) {
            if (p == end || (*p & 0xC0) != 0x80) { whole = false; break; }
            codePoint = (codePoint << 6) | (*p & 0x3Fu);
            ++p;
        }
        if (!whole) continue;
        if (codePoint >= 0x20 && codePoint <= 0xFF && codePoint != 0x7F) {
            typed.emplace_back(1, static_cast<char>(codePoint));
        }
    }
    return typed;
}

}  // namespace tessel
