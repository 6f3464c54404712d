#pragma once
// The checker's findings about the level as it stands, as its file would be
// saved now, each with the map cell it is about (none for the texts and the
// level numbers).
#include <optional>
#include <string>
#include <vector>

#include "map/level.h"

namespace tessel {

struct LevelFinding {
    struct Cell {
        int column;  // map column 0..31 (a ghost column's finding: the column it copies)
        int row;     // 0..29
        bool operator==(const Cell&) const = default;
    };
    std::string text;
    std::optional<Cell> cell;
};

// In the checker's order: by line and field of the file.
std::vector<LevelFinding> levelFindings(const Level& level);

// The findings last worked out, and for which level: one editor's.
struct KnownFindings {
    std::optional<Level> checked;
    std::vector<LevelFinding> findings;
};

// The findings of the editor's level, worked out again only when it changed.
const std::vector<LevelFinding>& currentFindings(KnownFindings& known, const Level& level);

}  // namespace tessel
