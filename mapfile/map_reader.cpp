// Reading a map file: the whole file is checked into a level of its own
// first, and only a file that passes replaces the level being edited, so a
// refused file loses nothing.
#include <array>
#include <string>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/field_reader.h"
#include "mapfile/file_access.h"
#include "mapfile/file_name.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"

namespace tessel {

namespace {

constexpr int storedColumns = MapColumns + 2;  // array columns 0..33, ghost columns included

struct StoredLevel {
    std::string firstText;
    std::string secondText;
    std::array<std::int16_t, 4> numbers{};
    std::array<std::array<CellCode, storedColumns>, MapRows> rows{};
};

StoredLevel readLevel(std::string_view bytes) {
    FieldReader fields(bytes);
    StoredLevel level;
    (void)fields.readNumber();  // the format line; every number reads the same way
    level.firstText = fields.readText();
    level.secondText = fields.readText();
    for (std::int16_t& number : level.numbers) number = fields.readNumber();
    for (auto& row : level.rows)
        for (CellCode& cell : row) cell = fields.readNumber();
    return level;  // anything after the last cell is not looked at
}

void replaceLevel(const StoredLevel& level) {
    MapGrid.clear();
    MarkerA = CellPosition{};
    MarkerB = CellPosition{};
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column < storedColumns; ++column) {
            const CellCode code = level.rows[row][column];
            MapGrid(column, row) = code;
            // Row by row, column by column: a map holding a marker twice keeps the later one.
            const CellPosition here{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
            if (isMarkerBCode(code)) MarkerB = here;
            else if (isMarkerACode(code)) MarkerA = here;
        }
    }
    FirstText = level.firstText;
    SecondText = level.secondText;
    for (int number = 1; number <= 4; ++number) LevelNumbers[number] = level.numbers[number - 1];
}

}  // namespace

void loadMapText(std::string_view bytes) { replaceLevel(readLevel(bytes)); }

void loadMap(const std::string& fileName) {
    const std::string hostName = resolveNameForOpening(fileName);
    loadMapText(readWholeFile(hostName));
    levelOpenedFrom(hostName);
}

}  // namespace tessel
