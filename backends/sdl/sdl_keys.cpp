/*
 * Translates SDL's key, wheel and text events into the editor's own values, keeping no state
 * between calls. Both key functions first look the symbol up in the same table of named keys;
 * keyPress then adds the modifiers, and goes on to letters held with Ctrl. Whatever neither step
 * knows comes back as nullopt.
 */
#include "backends/sdl/sdl_keys.h"

#include "platform/key_codes.h"

namespace tessel::sdl {

namespace {

std::optional<NamedKey> namedKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_BACKSPACE: return NamedKey::Backspace;
        case SDLK_TAB: return NamedKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return NamedKey::Enter;
        case SDLK_ESCAPE: return NamedKey::Escape;
        case SDLK_UP: return NamedKey::Up;
        case SDLK_DOWN: return NamedKey::Down;
        case SDLK_LEFT: return NamedKey::Left;
        case SDLK_RIGHT: return NamedKey::Right;
        case SDLK_HOME: return NamedKey::Home;
        case SDLK_END: return NamedKey::End;
        case SDLK_PAGEUP: return NamedKey::PageUp;
        case SDLK_PAGEDOWN: return NamedKey::PageDown;
        case SDLK_INSERT: return NamedKey::Insert;
        case SDLK_DELETE: return NamedKey::Delete;
        case SDLK_F11: return NamedKey::F11;
        case SDLK_F12: return NamedKey::F12;
        default: break;
    }
    // The sum needs F1 to F10 to be consecutive in both enumerations: SDLK_F3 lies two past
    // SDLK_F1, so it becomes the value two past NamedKey::F1.
    if (sym >= SDLK_F1 && sym <= SDLK_F10)
        return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (sym - SDLK_F1));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> keyWithoutText(const SDL_Keysym& key) {
    std::optional<NamedKey> named = namedKey(key.sym);
    return named ? namedKeyCode(*named) : std::nullopt;
}

std::optional<KeyPress> keyPress(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    if (std::optional<NamedKey> named = namedKey(key.sym)) return namedKeyPress(*named, ctrl, shift, alt);
    // SDL names a letter key by its lower-case symbol even with Shift down, so Shift is passed
    // separately. Ctrl and Alt together give nullopt.
    if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return controlLetterPress(static_cast<char>(key.sym), shift);
    return std::nullopt;
}

WheelTurn wheelTurn(const SDL_MouseWheelEvent& wheel, bool shift) {
    // SDL counts away from the user as positive y; a flipped ("natural")
    // wheel reports the opposite of the turn.
    const int flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    // An ordinary wheel turned away from the user has y = 1 and gives -1, which is up.
    return WheelTurn{-wheel.y * flip, wheel.x * flip, shift};
}

std::vector<std::string> typedCharacters(const char* utf8) { return latin1Characters(utf8); }

}  // namespace tessel::sdl
