#pragma once
// What the map-file tests share: a distinctive level, a standard file body
// and the codes the editor writes, besides the test kit of tests/support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {

// A level unlike any the tests load, so that a change by a refused load shows.
inline void setDistinctiveLevel() {
    testing::scratchLevel() = Level{};
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            testing::scratchLevel().grid(column, row) = static_cast<CellCode>(11 + (column + row) % 15);
    testing::scratchLevel().grid(7, 9) = -3;
    testing::scratchLevel().markerA = {7, 9};
    testing::scratchLevel().grid(20, 12) = 2;
    testing::scratchLevel().markerB = {20, 12};
    testing::scratchLevel().levelNumbers[1] = 4;
    testing::scratchLevel().levelNumbers[2] = 5;
    testing::scratchLevel().levelNumbers[3] = 6;
    testing::scratchLevel().levelNumbers[4] = 139;
    testing::scratchLevel().firstText = "KEEP ME";
    testing::scratchLevel().secondText = "AND ME";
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

}  // namespace tessel::testing
