// Numbers are written the way the game expects them: a two-digit field for
// every cell code, negative numbers with their sign.
#include <string>

#include "mapfile/map_file.h"

namespace tessel {

std::string formatField(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && value <= 9) return "0" + digits;
    return digits;
}

}  // namespace tessel
