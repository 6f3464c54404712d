#pragma once
// The browser's clipboard, as far as a page may use it: writing is allowed
// after a key press; reading is not, but the text of a paste (Ctrl+V, whose
// browser action the page lets happen) is handed to the page, which keeps it.
#include <optional>
#include <string>

namespace tessel::web {

void watchPastes();
void writeClipboard(const std::string& text);
// The text of the last paste into the page, or nullopt before the first.
std::optional<std::string> lastPastedText();

}  // namespace tessel::web
