// Reading a map file: the whole file is read into a level of its own first,
// and only a file that passes replaces the level being edited, so a refused
// file loses nothing.
#include <string>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/field_reader.h"
#include "mapfile/file_access.h"
#include "mapfile/file_name.h"
#include "mapfile/level_file.h"
#include "mapfile/level_places.h"
#include "mapfile/map_file.h"

namespace tessel {

Level readLevel(std::string_view bytes, LevelPlaces* places) {
    FieldReader fields(bytes);
    LevelPlaces ignored;
    LevelPlaces& at = places != nullptr ? *places : ignored;
    Level level;
    (void)fields.readNumber();  // the format line; every number reads the same way
    level.firstText = fields.readText();
    at.firstText = fields.lastPlace();
    level.secondText = fields.readText();
    at.secondText = fields.lastPlace();
    for (int number = 1; number <= 4; ++number) {
        level.levelNumbers[number] = fields.readNumber();
        at.levelNumbers[static_cast<std::size_t>(number - 1)] = fields.lastPlace();
    }
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < StoredColumns; ++column) {
            const CellCode code = fields.readNumber();
            level.grid(column, row) = code;
            at.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = fields.lastPlace();
            // Row by row, column by column: a map holding a marker twice keeps the later one.
            const CellPosition here{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
            if (isMarkerBCode(code))
                level.markerB = here;
            else if (isMarkerACode(code))
                level.markerA = here;
        }
    return level;  // anything after the last cell is not looked at
}

Level readLevelFile(const std::string& fileName, LevelPlaces* places) {
    return readLevel(readWholeFile(resolveNameForOpening(fileName)), places);
}

void loadMapText(Level& level, std::string_view bytes) { level = readLevel(bytes); }

void loadMap(LevelFiles& files, Level& level, const std::string& fileName) {
    const std::string hostName = resolveNameForOpening(fileName);
    level = readLevel(readWholeFile(hostName));
    files.openedFrom(level, hostName);
}

}  // namespace tessel
