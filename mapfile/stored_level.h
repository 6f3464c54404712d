#pragma once
// A map file as read, before it becomes the level being edited: every value
// with the place in the file it was read from, so that a checker can point
// at it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "map/map_grid.h"
#include "mapfile/field_reader.h"

namespace tessel {

constexpr int StoredColumns = MapColumns + 2;  // array columns 0..33, ghost columns included

struct StoredLevel {
    std::string firstText;
    std::string secondText;
    std::array<std::int16_t, 4> numbers{};                            // [1]..[4]
    std::array<std::array<CellCode, StoredColumns>, MapRows> rows{};  // rows[row][array column]

    FieldPlace firstTextPlace;
    FieldPlace secondTextPlace;
    std::array<FieldPlace, 4> numberPlaces{};
    std::array<std::array<FieldPlace, StoredColumns>, MapRows> cellPlaces{};
};

// Reads the fields of a whole file as "OPEN MAP" does. Raises ServiceError
// (62 when it ends early, 13 for a field that is not a number, ...).
StoredLevel readStoredLevel(std::string_view bytes);

// Finds and reads the file as "OPEN MAP" does (53 not found, 75 a folder, ...).
StoredLevel readStoredLevelFile(const std::string& fileName);

}  // namespace tessel
