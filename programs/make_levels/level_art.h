#pragma once
// An example level written as text: its file name, texts and level numbers,
// and one character a map cell, 30 rows of 32 (see assets/levels/README).
#include <array>
#include <string>

namespace tessel::levels {

constexpr int ArtColumns = 32;
constexpr int ArtRows = 30;

struct LevelArt {
    std::string fileName;  // what "SAVE MAP" is given
    std::string firstText;
    std::string secondText;
    std::array<int, 4> numbers{0, 0, 0, 59};
    std::array<std::string, ArtRows> rows;  // map columns 0..31, left to right
};

// Reads an art file; throws std::runtime_error naming the file and line of a fault.
LevelArt readLevelArt(const std::string& path);

}  // namespace tessel::levels
