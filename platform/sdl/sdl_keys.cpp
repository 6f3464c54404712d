/*
 * Turns SDL key, wheel and text events into the editor's own key strings, key presses and wheel
 * turns. keyPress handles the keys that give no text and Ctrl with a letter, and answers nullopt
 * for the rest; printable characters come from typedCharacters instead. No state is kept between
 * events.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/key_codes.h"

namespace tessel::sdl {

std::optional<std::string> keyWithoutText(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return std::string(1, '\x08');
        case SDLK_TAB: return std::string(1, '\x09');
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return std::string(1, '\x0D');
        case SDLK_ESCAPE: return std::string(1, '\x1B');
        case SDLK_UP: return scanCodeKey(ScanCode::Up);
        case SDLK_DOWN: return scanCodeKey(ScanCode::Down);
        case SDLK_LEFT: return scanCodeKey(ScanCode::Left);
        case SDLK_RIGHT: return scanCodeKey(ScanCode::Right);
        case SDLK_HOME: return scanCodeKey(ScanCode::Home);
        case SDLK_END: return scanCodeKey(ScanCode::End);
        case SDLK_PAGEUP: return scanCodeKey(ScanCode::PageUp);
        case SDLK_PAGEDOWN: return scanCodeKey(ScanCode::PageDown);
        case SDLK_INSERT: return scanCodeKey(ScanCode::Insert);
        case SDLK_DELETE: return scanCodeKey(ScanCode::Delete);
        case SDLK_F12: return scanCodeKey(ScanCode::F12);  // F11 is the full-screen toggle
        default: break;
    }
    // Counts on SDL numbering F1 to F10 in a row: F3 is offset 2 and gives ScanCode::F1 + 2. F11
    // matches nothing and ends as nullopt.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return scanCodeKey(ScanCode::F1 + (key.sym - SDLK_F1));
    return std::nullopt;
}

std::optional<KeyPress> keyPress(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    if (std::optional<std::string> code = keyWithoutText(key)) return KeyPress{std::move(*code), ctrl, shift, alt};
    // Alt must be up, since some systems report AltGr as Ctrl+Alt and the character typed with it
    // would be taken for a Ctrl letter.
    if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return ctrlLetter(static_cast<char>('a' + (key.sym - SDLK_a)), shift);
    return std::nullopt;
}

WheelTurn wheelTurn(const SDL_MouseWheelEvent& wheel, bool shift) {
    // SDL counts away from the user as positive y; a flipped ("natural")
    // wheel reports the opposite of the turn.
    const int flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    // One notch away from the user, y = 1, gives -1; on a flipped wheel the same turn arrives as y
    // = -1 and gives -1 too.
    return WheelTurn{-wheel.y * flip, wheel.x * flip, shift};
}

// Needs a zero-terminated string, not null. Each result is a single byte equal to the code point.
std::vector<std::string> typedCharacters(const char* utf8) {
    std::vector<std::string> typed;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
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
            // The closing zero fails this test as well, so a sequence cut off at the end is not
            // read past.
            if ((*p & 0xC0) != 0x80) { whole = false; break; }
            // For the bytes C3 A9, 0x03 shifted by 6 is 0xC0, and adding 0x29 gives 0xE9.
            codePoint = (codePoint << 6) | (*p & 0x3Fu);
            ++p;
        }
        // The byte that broke the sequence has not been consumed; the outer loop reads it as a new
        // start.
        if (!whole) continue;
        // Anything above 0xFF has no one-byte form and is dropped, such as U+20AC.
        if (codePoint >= 0x20 && codePoint <= 0xFF && codePoint != 0x7F) {
            typed.emplace_back(1, static_cast<char>(codePoint));
        }
    }
    return typed;
}

}  // namespace tessel::sdl
