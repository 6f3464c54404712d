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
#include "mapfile/stored_level.h"

namespace tessel {

namespace {

void replaceLevel(const StoredLevel& level) {
    MapGrid.clear();
    MarkerA = CellPosition{};
    MarkerB = CellPosition{};
    for (int row = 0; row < MapRows; ++row) {
        for (int column = 0; column < StoredColumns; ++column) {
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

StoredLevel readStoredLevel(std::string_view bytes) {
    FieldReader fields(bytes);
    StoredLevel level;
    (void)fields.readNumber();  // the format line; every number reads the same way
    level.firstText = fields.readText();
    level.firstTextPlace = fields.lastPlace();
    level.secondText = fields.readText();
    level.secondTextPlace = fields.lastPlace();
    for (std::size_t n = 0; n < level.numbers.size(); ++n) {
        level.numbers[n] = fields.readNumber();
        level.numberPlaces[n] = fields.lastPlace();
    }
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < StoredColumns; ++column) {
            level.rows[row][column] = fields.readNumber();
            level.cellPlaces[row][column] = fields.lastPlace();
        }
    return level;  // anything after the last cell is not looked at
}

StoredLevel readStoredLevelFile(const std::string& fileName) {
    return readStoredLevel(readWholeFile(resolveNameForOpening(fileName)));
}

void loadMapText(std::string_view bytes) { replaceLevel(readStoredLevel(bytes)); }

void loadMap(const std::string& fileName) {
    const std::string hostName = resolveNameForOpening(fileName);
    replaceLevel(readStoredLevel(readWholeFile(hostName)));
    levelOpenedFrom(hostName);
}

}  // namespace tessel
