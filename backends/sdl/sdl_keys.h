#pragma once
// SDL's keys as the editor's key codes (platform/key_codes.h): printable
// characters come as text input, the rest from the key-down event.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/wheel.h"

namespace tessel::sdl {

// The key code for a pressed key that types no text, or nullopt when the key
// either types text (that comes as text input) or means nothing to the editor.
std::optional<std::string> keyWithoutText(const SDL_Keysym& key);

// What a key-down event gives the editor: the key without text with its
// modifiers, or a letter typed with Ctrl (as its control character, Ctrl+Z is
// 26: the text input event carries no text for it). Nullopt for the rest.
std::optional<KeyPress> keyPress(const SDL_Keysym& key);

// The notches of one wheel event, down and right positive whichever way the
// desktop says the wheel is turned, with the Shift state at that moment.
WheelTurn wheelTurn(const SDL_MouseWheelEvent& wheel, bool shift);

// The typed characters of a text input event that the editor's byte strings
// can hold (Latin-1); others are dropped.
std::vector<std::string> typedCharacters(const char* utf8);

}  // namespace tessel::sdl
