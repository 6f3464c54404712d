#pragma once
// What travels with the map: the two unique markers, the four level numbers,
// the two level texts, and the resets of start-up, "NEW MAP" and "OPEN MAP".
#include <array>
#include <cstdint>
#include <string>

namespace tessel {

// (array column, row) of the one cell holding a marker code, or (-1, -1).
struct CellPosition {
    std::int16_t column = -1;
    std::int16_t row = -1;
    bool operator==(const CellPosition&) const = default;
    bool present() const { return column >= 0; }
};

extern CellPosition MarkerA;  // codes -1, -2, -3, -4
extern CellPosition MarkerB;  // codes 2, -8

// The four level numbers, addressed [1]..[4] as the level designers know them.
class LevelNumberSet {
public:
    std::int16_t& operator[](int number);  // 1..4; raises error 9 otherwise
    std::int16_t operator[](int number) const;
    bool operator==(const LevelNumberSet&) const = default;

private:
    std::array<std::int16_t, 4> values_{0, 0, 0, 59};
};

extern LevelNumberSet LevelNumbers;
extern std::string FirstText;
extern std::string SecondText;

// Start-up and "NEW MAP": grid all 0, no markers, numbers 0,0,0,59, empty
// texts, view at (0,0). (The toolbar selection has its own reset.)
void resetLevel();

}  // namespace tessel
