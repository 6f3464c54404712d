// Numbers are written the way the game expects them: a two-digit field for
// every cell code, negative numbers with their sign.
#include <charconv>
#include <string>

#include "mapfile/map_file.h"

namespace tessel {

void appendField(std::string& text, int value) {
    if (value >= 0 && value <= 9) text += '0';
    char digits[12];  // a sign and the ten digits of any int
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

std::string formatField(int value) {
    std::string text;
    appendField(text, value);
    return text;
}

}  // namespace tessel
