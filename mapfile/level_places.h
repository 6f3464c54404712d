#pragma once
// Reading a map file into a level together with the place in the file that
// each value came from, so that a checker can point at it.
#include <array>
#include <string>
#include <string_view>

#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/field_reader.h"

namespace tessel {

constexpr int StoredColumns = MapColumns + 2;  // array columns 0..33, ghost columns included

struct LevelPlaces {
    FieldPlace firstText;
    FieldPlace secondText;
    std::array<FieldPlace, 4> levelNumbers{};                            // [1]..[4]
    std::array<std::array<FieldPlace, StoredColumns>, MapRows> cells{};  // cells[row][array column]
};

// Reads the fields of a whole file as "OPEN MAP" does, markers found as it
// finds them, and notes each field's place when places is given. Raises
// ServiceError (62 when it ends early, 13 for a field that is not a number, ...).
Level readLevel(std::string_view bytes, LevelPlaces* places = nullptr);

// Finds and reads the file as "OPEN MAP" does (53 not found, 75 a folder, ...).
Level readLevelFile(const std::string& fileName, LevelPlaces* places = nullptr);

}  // namespace tessel
