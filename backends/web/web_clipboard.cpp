/*
 * Both directions of the clipboard meet in one kept text, Module.pastedText: a paste event in the
 * page and a copy made by the editor each replace it, and lastPastedText hands back a fresh copy
 * of whichever came last.
 */
#include "backends/web/web_clipboard.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace tessel::web {

namespace {

// clang-format off
EM_JS(void, jsWatchPastes, (), {
    if (Module.pasteWatched) return;
    Module.pasteWatched = true;
    document.addEventListener('paste', (event) => {
        const data = event.clipboardData;
        if (data) Module.pastedText = data.getData('text/plain');
    });
});

// The text is kept before the browser is asked, so a refused write, whose error is dropped, still
// leaves the editor able to paste its own copy.
EM_JS(void, jsWriteClipboard, (const char* text), {
    const value = UTF8ToString(text);
    Module.pastedText = value;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(() => {});
});

EM_JS(char*, jsPastedText, (), {
    if (typeof Module.pastedText !== 'string') return 0;
    // This emscripten has no stringToNewUTF8: the copy is made by hand.
    const size = lengthBytesUTF8(Module.pastedText) + 1;
    const copy = _malloc(size);
    stringToUTF8(Module.pastedText, copy, size);
    return copy;
});
// clang-format on

}  // namespace

void watchPastes() { jsWatchPastes(); }

void writeClipboard(const std::string& text) { jsWriteClipboard(text.c_str()); }

std::optional<std::string> lastPastedText() {
    char* text = jsPastedText();
    // Null means no text is kept yet; an empty one arrives as a lone terminator and gives an empty
    // string.
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace tessel::web
