// Feeds arbitrary bytes to the map reader. A refused file must leave the level
// exactly as it was, with one of the reader's own errors; a file that passes
// must give a level whose own file reads back to the same level and bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/map_file.h"
#include "platform/service_error.h"

namespace {

using namespace tessel;

Level knownLevel() {
    Level level;
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            level.grid(column, row) = static_cast<CellCode>(column + row);
    level.grid(3, 8) = -2;
    level.markerA = {3, 8};
    level.levelNumbers[4] = 209;
    level.firstText = "BEFORE";
    return level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Level level = knownLevel();
    const Level before = level;
    try {
        loadMapText(level, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ServiceError& error) {
        // Too short, not a number, outside 16 bits, too long a field.
        if (error.code != 62 && error.code != 13 && error.code != 6 && error.code != 14) std::abort();
        if (!(level == before)) std::abort();
        return 0;
    }
    const Level loaded = level;
    const std::string bytes = mapFileText(level);
    level = knownLevel();
    loadMapText(level, bytes);
    if (!(level == loaded) || mapFileText(level) != bytes) std::abort();
    return 0;
}
