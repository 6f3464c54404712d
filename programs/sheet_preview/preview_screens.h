#pragma once
// The preview's pictures, drawn by the editor's own routines on the headless
// machine: the sheet as read, then the toolbar and a sample map, the message
// box, the menu with an entry held and the text entry dialog. Each is written
// as a PNG through the colours the editor shows, three times enlarged. And a
// whole example level entered as a designer would, saved as a map file.
#include <filesystem>
#include <string>

namespace tessel::preview {

// Writes sheet.png, screen-map.png, screen-message.png, screen-menu.png,
// screen-entry.png and the map file of an example level, example-level.map,
// into the folder, printing each path. Throws
// std::runtime_error when a picture cannot be written or a screen did not
// come up; the editor's own ServiceError when the sheet cannot be read.
void writePreview(const std::string& sheetPath, const std::filesystem::path& folder);

}  // namespace tessel::preview
