#pragma once
// What the editor would never have written into a map file: the checker's
// rules, over a file as read. Every rule is the editor's own fact (the inner
// rows, the unique markers, the double halves, the ghost copies, the
// toolbar's level-number limits, the font's glyphs), so a map the editor
// saved is always clean.
#include <string>
#include <vector>

#include "map/level.h"
#include "mapfile/field_reader.h"
#include "mapfile/level_places.h"

namespace tessel {

struct Finding {
    FieldPlace place;  // the field it is about
    std::string text;
    bool operator==(const Finding&) const = default;
};

// Every finding about a level read from a file, at the places its values
// were read from, sorted by line and field.
std::vector<Finding> checkLevel(const Level& level, const LevelPlaces& places);

}  // namespace tessel
