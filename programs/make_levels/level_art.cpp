/*
 * Reads the art file line by line in two stages, steered by row: it is -1 while header lines are
 * read, 0 after "map", and then the index of the next map row. Header lines may come in any order,
 * and a repeated one replaces the earlier value.
 */
#include "programs/make_levels/level_art.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessel::levels {

namespace {

// "first HELLO" gives "HELLO", and a bare "first" gives an empty text. Just one separator is
// dropped, so further spaces stay in the text.
std::string afterKey(const std::string& line, const std::string& key) {
    if (line.size() == key.size()) return {};
    return line.substr(key.size() + 1);
}

}  // namespace

LevelArt readLevelArt(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    LevelArt art;
    int lineNumber = 0, row = -1;
    auto fault = [&](const std::string& what) {
        return std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + what);
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (row >= 0) {
            // Once the map has begun, blank lines and '#' lines are no longer skipped: they count
            // as rows, even after the last one.
            if (row == ArtRows) throw fault("more than " + std::to_string(ArtRows) + " map rows");
            if (static_cast<int>(line.size()) != ArtColumns)
                throw fault("a map row has " + std::to_string(ArtColumns) + " characters, this one " +
                            std::to_string(line.size()));
            art.rows[static_cast<std::size_t>(row++)] = line;
        } else if (line.empty() || line[0] == '#') {
            continue;
        } else if (line.rfind("file ", 0) == 0) {
            art.fileName = afterKey(line, "file");
        } else if (line.rfind("first", 0) == 0) {
            art.firstText = afterKey(line, "first");
        } else if (line.rfind("second", 0) == 0) {
            art.secondText = afterKey(line, "second");
        } else if (line.rfind("numbers ", 0) == 0) {
            std::istringstream fields(afterKey(line, "numbers"));
            for (int& n : art.numbers)
                if (!(fields >> n)) throw fault("numbers wants four level numbers");
        } else if (line == "map") {
            row = 0;
        } else {
            throw fault("unknown line \"" + line + "\"");
        }
    }
    if (art.fileName.empty()) throw fault("no file line");
    // This catches both a missing "map" line, where row is still -1, and a map that ends early.
    if (row != ArtRows) throw fault("the map wants " + std::to_string(ArtRows) + " rows after \"map\"");
    return art;
}

}  // namespace tessel::levels
