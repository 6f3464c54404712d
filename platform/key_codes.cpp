/*
 * Builds the byte strings the editor compares from named keys, Ctrl letters and UTF-8 text, and
 * decides whether a held key's repeat may join the queue.
 */
#include "platform/key_codes.h"

namespace tessel {

std::optional<std::string> namedKeyCode(NamedKey key) {
    switch (key) {
        case NamedKey::Backspace: return std::string(1, '\x08');
        case NamedKey::Tab: return std::string(1, '\x09');
        case NamedKey::Enter: return std::string(1, '\x0D');
        case NamedKey::Escape: return std::string(1, '\x1B');
        case NamedKey::Up: return scanCodeKey(ScanCode::Up);
        case NamedKey::Down: return scanCodeKey(ScanCode::Down);
        case NamedKey::Left: return scanCodeKey(ScanCode::Left);
        case NamedKey::Right: return scanCodeKey(ScanCode::Right);
        case NamedKey::Home: return scanCodeKey(ScanCode::Home);
        case NamedKey::End: return scanCodeKey(ScanCode::End);
        case NamedKey::PageUp: return scanCodeKey(ScanCode::PageUp);
        case NamedKey::PageDown: return scanCodeKey(ScanCode::PageDown);
        case NamedKey::Insert: return scanCodeKey(ScanCode::Insert);
        case NamedKey::Delete: return scanCodeKey(ScanCode::Delete);
        case NamedKey::F11: return std::nullopt;  // the full-screen switch
        case NamedKey::F12: return scanCodeKey(ScanCode::F12);
        default: break;
    }
    // Only F1 to F10 get here. The sum relies on them standing in unbroken order in NamedKey: F5
    // is 4 past F1, so its code is 59 + 4 = 63.
    return scanCodeKey(ScanCode::F1 + (static_cast<int>(key) - static_cast<int>(NamedKey::F1)));
}

std::optional<KeyPress> namedKeyPress(NamedKey key, bool ctrl, bool shift, bool alt) {
    std::optional<std::string> code = namedKeyCode(key);
    if (!code) return std::nullopt;
    return KeyPress{std::move(*code), ctrl, shift, alt};
}

std::optional<KeyPress> controlLetterPress(char letter, bool shift) {
    // ctrlLetter does its sum on whatever it is given, so other characters must be turned away
    // first; 'z' gives 122 - 97 + 1 = 26.
    if ((letter < 'a' || letter > 'z') && (letter < 'A' || letter > 'Z')) return std::nullopt;
    return ctrlLetter(letter, shift);
}

std::vector<std::string> latin1Characters(std::string_view utf8) {
    std::vector<std::string> typed;
    // Where plain char is signed, bytes from 0x80 up would be negative and pass the test for a
    // one-byte character.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        unsigned codePoint;
        int more;
        if (*p < 0x80) {
            codePoint = *p;
            more = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            codePoint = *p & 0x1Fu;
            more = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            codePoint = *p & 0x0Fu;
            more = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            codePoint = *p & 0x07u;
            more = 3;
        } else {
            ++p;
            continue;
        }  // a stray continuation byte
        ++p;
        bool whole = true;
        for (int i = 0; i < more; ++i) {
            if (p == end || (*p & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 =
            // 233.
            codePoint = (codePoint << 6) | (*p & 0x3Fu);
            ++p;
        }
        // The byte that broke the sequence has not been consumed and is read afresh as a first
        // byte, so C3 41 loses C3 but still types A.
        if (!whole) continue;
        if (codePoint >= 0x20 && codePoint <= 0xFF && codePoint != 0x7F) {
            typed.emplace_back(1, static_cast<char>(codePoint));
        }
    }
    return typed;
}

bool repeatIsDropped(const std::deque<KeyPress>& waiting, const KeyPress& press, bool repeat) {
    // The empty test must come before back(), which needs an element. Only the last key counts:
    // with Up then Down waiting, a repeat of Up still joins.
    return repeat && !waiting.empty() && waiting.back() == press;
}

}  // namespace tessel
