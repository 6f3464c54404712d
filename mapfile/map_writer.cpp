// The map file as the game reads it: every line ends in CR LF except the last
// row, and nothing else (no blanks, no filler) is written.
#include <string>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/file_access.h"
#include "mapfile/file_name.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "mapfile/replaced_files.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::size_t longestField = 255;  // what the reader takes

// The reader drops a text's leading blanks and tabs and its trailing blanks,
// ends it at a comma or a line end, drops a lone line feed and takes a text
// that starts with a double quote as quoted. Such a text is written between
// double quotes, where the reader keeps every byte up to the closing quote.
bool needsQuotes(const std::string& text) {
    if (text.empty()) return false;
    if (text.find_first_of(",\r\n") != std::string::npos) return true;
    const char first = text.front();
    return first == ' ' || first == '\t' || first == '"' || text.back() == ' ';
}

std::string textLine(const std::string& text) {
    if (text.size() > longestField) raiseError(error::OutOfStringSpace, "a level text is longer than 255 characters");
    if (!needsQuotes(text)) return text;
    // There is no way to write a double quote inside a quoted text.
    if (text.find('"') != std::string::npos)
        raiseError(error::IllegalFunctionCall, "a level text holds a double quote that would not read back");
    return "\"" + text + "\"";
}

}  // namespace

std::string mapFileText(const Level& level) {
    std::string text;
    // Every field takes at most four bytes with its comma; the rest is short.
    text.reserve(std::size_t{4} * (MapColumns + 2) * MapRows + 2 * longestField + 64);
    text += "1";
    text += lineEnd;
    text += textLine(level.firstText) + lineEnd;
    text += textLine(level.secondText) + lineEnd;
    for (int number = 1; number <= 4; ++number) {
        appendField(text, level.levelNumbers[number]);
        text += number < 4 ? "," : lineEnd;
    }
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column <= MapColumns + 1; ++column) {
            appendField(text, level.grid(column, row));
            if (column <= MapColumns) text += ',';
        }
        if (row < MapRows - 1) text += lineEnd;
    }
    return text;
}

void saveMap(LevelFiles& files, const Level& level, const std::string& fileName) {
    const std::string hostName = resolveNameForSaving(fileName);
    const std::string text = mapFileText(level);
    if (hostName != files.fileName()) keepReplacedFile(files.replacedFilesFolder(), hostName);
    replaceFileSafely(hostName, text);
    files.savedTo(level, hostName);
}

}  // namespace tessel
