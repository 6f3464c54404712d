#include "app/level_findings.h"

#include "check/level_check.h"
#include "mapfile/level_places.h"
#include "mapfile/map_file.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

std::optional<LevelFinding::Cell> cellAt(const LevelPlaces& places, FieldPlace place) {
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < StoredColumns; ++column)
            if (places.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == place)
                return LevelFinding::Cell{(column + MapColumns - 1) % MapColumns, row};
    return std::nullopt;
}

}  // namespace

std::vector<LevelFinding> levelFindings(const Level& level) {
    std::vector<LevelFinding> found;
    try {
        // Read back from the bytes a save would write, so that the places
        // are the file's own.
        LevelPlaces places;
        const Level saved = readLevel(mapFileText(level), &places);
        for (const Finding& finding : checkLevel(saved, places))
            found.push_back(LevelFinding{finding.text, cellAt(places, finding.place)});
    } catch (const ServiceError&) {
        // A text no file could hold: the dialogs never make one.
    }
    return found;
}

const std::vector<LevelFinding>& currentFindings(KnownFindings& known, const Level& level) {
    if (!known.checked || !(*known.checked == level)) {
        known.checked = level;
        known.findings = levelFindings(level);
    }
    return known.findings;
}

}  // namespace tessel
