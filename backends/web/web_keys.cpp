/*
 * Turns one key-down into an action by tests made in order: the Meta key first, then the table of
 * DOM names, then single characters. What no step accepts comes back as the default KeyAction,
 * Ignore. WebBackend::keyDown then returns false, which leaves the key to the browser.
 */
#include "backends/web/web_keys.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_codes.h"

namespace tessel::web {

namespace {

struct NamedDomKey {
    std::string_view name;
    NamedKey key;
};

// clang-format off
constexpr std::array<NamedDomKey, 26> DomKeyNames{{
    {"Backspace", NamedKey::Backspace}, {"Tab", NamedKey::Tab},      {"Enter", NamedKey::Enter},
    {"Escape", NamedKey::Escape},       {"ArrowUp", NamedKey::Up},   {"ArrowDown", NamedKey::Down},
    {"ArrowLeft", NamedKey::Left},      {"ArrowRight", NamedKey::Right}, {"Home", NamedKey::Home},
    {"End", NamedKey::End},             {"PageUp", NamedKey::PageUp}, {"PageDown", NamedKey::PageDown},
    {"Insert", NamedKey::Insert},       {"Delete", NamedKey::Delete}, {"F1", NamedKey::F1},
    {"F2", NamedKey::F2},               {"F3", NamedKey::F3},        {"F4", NamedKey::F4},
    {"F5", NamedKey::F5},               {"F6", NamedKey::F6},        {"F7", NamedKey::F7},
    {"F8", NamedKey::F8},               {"F9", NamedKey::F9},        {"F10", NamedKey::F10},
    {"F11", NamedKey::F11},             {"F12", NamedKey::F12},
}};
// clang-format on

std::optional<NamedKey> namedKey(std::string_view key) {
    for (const NamedDomKey& named : DomKeyNames)
        if (named.name == key) return named.key;
    return std::nullopt;
}

// A DOM key text names one character when it is one code point long.
bool oneCodePoint(std::string_view key) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "é" (C3 A9) gives
    // 1, "F1" gives 2 and an empty key 0.
    int starts = 0;
    for (char c : key)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++starts;
    return starts == 1;
}

KeyAction toEditor(KeyPress press) { return KeyAction{KeyAction::Kind::ToEditor, std::move(press)}; }

}  // namespace

KeyAction keyAction(std::string_view key, const KeyModifiers& m) {
    if (m.meta) return {};
    if (std::optional<NamedKey> named = namedKey(key)) {
        // Tested before namedKeyPress, so F11 does not reach the editor whatever Ctrl, Shift or
        // Alt say; Ctrl+Alt+Enter fails the test and goes on as Enter with its modifiers.
        if (*named == NamedKey::F11 || (*named == NamedKey::Enter && m.alt && !m.ctrl))
            return KeyAction{KeyAction::Kind::FullScreen, {}};
        if (std::optional<KeyPress> press = namedKeyPress(*named, m.ctrl, m.shift, m.alt)) return toEditor(*press);
        return {};
    }
    // Anything else that is not one character ("Shift", "Dead", "Unidentified") types nothing.
    if (!oneCodePoint(key)) return {};
    std::vector<std::string> typed = latin1Characters(key);
    // front() below needs an entry, so a character for which latin1Characters gives none stops
    // here.
    if (typed.empty()) return {};
    // Ctrl with a character that controlLetterPress does not take is ignored, not typed as plain
    // text. With Alt held too, this branch is skipped and the press goes out below with Ctrl and
    // Alt cleared.
    if (m.ctrl && !m.alt) {
        if (std::optional<KeyPress> press = controlLetterPress(typed.front()[0], m.shift)) return toEditor(*press);
        return {};
    }
    // As typed text, a character carries Shift alone, as it does from the desktop window.
    return toEditor(KeyPress{std::move(typed.front()), false, m.shift, false});
}

}  // namespace tessel::web
