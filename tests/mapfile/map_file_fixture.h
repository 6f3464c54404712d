#pragma once
// What the map-file tests share: a distinctive level, a standard file body
// and the codes the editor writes, besides the test kit of tests/support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/editor_level.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_folder.h"

namespace tessel::testing {

// A level unlike any the tests load, so that a change by a refused load shows.
inline void setDistinctiveLevel() {
    resetEditorLevel();
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            editorLevel().grid(column, row) = static_cast<CellCode>(11 + (column + row) % 15);
    editorLevel().grid(7, 9) = -3;
    editorLevel().markerA = {7, 9};
    editorLevel().grid(20, 12) = 2;
    editorLevel().markerB = {20, 12};
    editorLevel().levelNumbers[1] = 4;
    editorLevel().levelNumbers[2] = 5;
    editorLevel().levelNumbers[3] = 6;
    editorLevel().levelNumbers[4] = 139;
    editorLevel().firstText = "KEEP ME";
    editorLevel().secondText = "AND ME";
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
