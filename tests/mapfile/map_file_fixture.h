#pragma once
// What the map-file tests share: a snapshot of everything a load may touch,
// a scratch folder, a standard file body and the codes the editor writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "platform/service_error.h"

namespace tessel::testing {

struct LevelSnapshot {
    MapGridArray grid;
    LevelNumberSet numbers;
    std::string firstText;
    std::string secondText;
    CellPosition markerA;
    CellPosition markerB;
    std::int16_t viewColumn;
    std::int16_t viewRow;
    bool operator==(const LevelSnapshot&) const = default;
};

inline LevelSnapshot snapshotLevel() {
    return {MapGrid, LevelNumbers, FirstText, SecondText, MarkerA, MarkerB, ViewOrigin.column, ViewOrigin.row};
}

// A level unlike any the tests load, so that a change by a refused load shows.
inline void setDistinctiveLevel() {
    resetLevel();
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column) MapGrid(column, row) = static_cast<CellCode>(11 + (column + row) % 15);
    MapGrid(7, 9) = -3;
    MarkerA = {7, 9};
    MapGrid(20, 12) = 2;
    MarkerB = {20, 12};
    LevelNumbers[1] = 4;
    LevelNumbers[2] = 5;
    LevelNumbers[3] = 6;
    LevelNumbers[4] = 139;
    FirstText = "KEEP ME";
    SecondText = "AND ME";
    ViewOrigin = {-5, 7};
}

// Every code that placing and painting write into a cell.
inline std::vector<CellCode> codesTheEditorWrites() {
    std::vector<CellCode> codes{0, 2, -8, -1, -2, -3, -4, 99, -6, -5, 98};
    for (int code = 3; code <= 64; ++code) codes.push_back(static_cast<CellCode>(code));
    return codes;
}

// 30 rows of 34 fields, every field "00" but the ones given.
inline std::string rowsOfZeros(const std::string& between = "\r\n") {
    std::string row;
    for (int column = 0; column < 34; ++column) row += column ? ",00" : "00";
    std::string rows;
    for (int r = 0; r < 30; ++r) rows += (r ? between : "") + row;
    return rows;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-mapfile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no scratch folder";
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    // The names in the folder, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The error code the call raises, or 0 when it raises none.
template <typename Call>
int raisedCode(Call call) {
    try {
        call();
    } catch (const ServiceError& error) {
        return error.code;
    }
    return 0;
}

}  // namespace tessel::testing
