/*
 * Checks how map cells are addressed: a view cell plus the view's origin gives a map cell, with
 * columns wrapping at 32 and rows simply added. The column cases go from fixed examples to a sweep
 * over the whole range of origins, then to the helpers for the wrap and the ghost columns. The
 * rest covers the bounds of the grid and of the level numbers, and the values a fresh Level starts
 * with. Those tests work on a shared scratch level, which keeps what is written to it until it is
 * reset.
 */
#include <gtest/gtest.h>

#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "tests/support/raised_error.h"
#include "tests/support/scratch_level.h"

namespace tessel {
namespace {

// One case: the origin and the view cell go in, the map cell and the wrap shift come out. Origin
// -17 with view column 0 sums to -17, the shift of 32 makes it 15, and counting from 1 gives
// column 16.
struct Addressing {
    int originColumn, originRow, viewColumn, viewRow;
    int column, row, shift;
};

// The view wraps every 32 columns: origins -17..31, view columns 0..17.
constexpr Addressing Cases[] = {
    {0, 0, 0, 0, 1, 0, 0},       {0, 0, 17, 9, 18, 9, 0},   {-17, 0, 0, 0, 16, 0, 32}, {-17, 0, 16, 0, 32, 0, 32},
    {-17, 0, 17, 0, 1, 0, 0},    {-1, 3, 0, 0, 32, 3, 32},  {-1, 3, 1, 0, 1, 3, 0},    {14, 20, 17, 9, 32, 29, 0},
    {15, 20, 17, 9, 1, 29, -32}, {31, 0, 0, 0, 32, 0, 0},   {31, 0, 1, 0, 1, 0, -32},  {31, 0, 17, 0, 17, 0, -32},
    {13, 5, 4, 2, 18, 7, 0},     {20, 0, 12, 0, 1, 0, -32},
};

TEST(ViewCellToMapCell, AddsTheOriginAndWrapsIntoColumns1To32) {
    ViewOriginState origin;
    for (const Addressing& c : Cases) {
        origin = {static_cast<std::int16_t>(c.originColumn), static_cast<std::int16_t>(c.originRow)};
        const ArrayCell cell = viewCellToMapCell(origin, c.viewColumn, c.viewRow);
        SCOPED_TRACE(::testing::Message() << "origin " << c.originColumn << "," << c.originRow << " view cell "
                                          << c.viewColumn << "," << c.viewRow);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_EQ(cell.wrapShift, c.shift);
    }
}

TEST(ViewCellToMapCell, EveryOriginAndViewCellLandsInTheMap) {
    ViewOriginState view;
    for (int origin = -17; origin <= 31; ++origin)
        for (int vc = 0; vc < ViewColumns; ++vc) {
            view = {static_cast<std::int16_t>(origin), 20};
            const ArrayCell cell = viewCellToMapCell(view, vc, 9);
            ASSERT_GE(cell.column, 1);
            ASSERT_LE(cell.column, 32);
            ASSERT_EQ(cell.row, 29);
            // Origins 32 apart show the same columns.
            if (origin + 32 <= 31) {
                // Only origins -17 to -1 get here, as 32 more would take the others past 31.
                view.column = static_cast<std::int16_t>(origin + 32);
                ASSERT_EQ(viewCellToMapCell(view, vc, 9).column, cell.column);
            }
        }
}

TEST(WrapShift, IsMinus32Above31AndPlus32Below0) {
    // The sums of origin and view column run from -17 to 31 + 17 = 48, so one shift of 32 is
    // enough to bring them into 0 to 31.
    constexpr struct { int s, shift; } Shifts[] = {{-17, 32}, {-1, 32}, {0, 0}, {31, 0}, {32, -32}, {48, -32}};
    for (const auto& c : Shifts) EXPECT_EQ(wrapShift(c.s), c.shift) << c.s;
}

TEST(RealColumn, GhostsAndTheStepsBeyondThemWrap) {
    constexpr struct {
        // Column 0 is the ghost of 32 and column 33 the ghost of 1; a ghost of -1 means the column
        // has none. Column 34 wraps to 2, which has no ghost.
        int column, real, ghost;
    } Columns[] = {{-1, 31, -1}, {0, 32, 0},  {1, 1, 33},  {2, 2, -1},
                   {31, 31, -1}, {32, 32, 0}, {33, 1, 33}, {34, 2, -1}};
    for (const auto& c : Columns) {
        EXPECT_EQ(realColumn(c.column), c.real) << c.column;
        EXPECT_EQ(ghostColumnOf(realColumn(c.column)), c.ghost) << c.column;
    }
}

TEST(MapGrid, AddressesOutsideTheArrayRaiseSubscriptError) {
    // Each address is one step outside: columns run from 0 to 34 and rows from 0 to 30.
    for (const std::pair<int, int>& cell : {std::pair{-1, 0}, {35, 0}, {0, -1}, {0, 31}})
        EXPECT_EQ(testing::raisedCode([&] { (void)testing::scratchLevel().grid(cell.first, cell.second); }), 9)
            << cell.first << "," << cell.second;
    EXPECT_EQ(testing::scratchLevel().grid(34, 30), 0);
}

TEST(ResetLevel, RestoresTheStartingState) {
    // The fields get values other than their starting ones, so that one the reset left alone would
    // show.
    testing::scratchLevel().grid(5, 5) = 12;
    testing::scratchLevel().grid(0, 29) = 30;
    testing::scratchLevel().markerA = {3, 7};
    testing::scratchLevel().markerB = {9, 9};
    testing::scratchLevel().levelNumbers[2] = 4;
    testing::scratchLevel().levelNumbers[4] = 99;
    testing::scratchLevel().firstText = "A";
    testing::scratchLevel().secondText = "B";
    testing::scratchLevel() = Level{};
    EXPECT_EQ(testing::scratchLevel().grid, MapGrid{});
    EXPECT_FALSE(testing::scratchLevel().markerA.present());
    EXPECT_EQ(testing::scratchLevel().markerB, (CellPosition{-1, -1}));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(testing::scratchLevel().levelNumbers[n], 0);
    // Number 4 starts at 59, while the other three start at 0.
    EXPECT_EQ(testing::scratchLevel().levelNumbers[4], 59);
    EXPECT_TRUE(testing::scratchLevel().firstText.empty());
    EXPECT_TRUE(testing::scratchLevel().secondText.empty());
}

TEST(LevelNumbers, OnlyNumbers1To4Exist) {
    for (int n : {0, 5}) EXPECT_EQ(testing::raisedCode([&] { (void)testing::scratchLevel().levelNumbers[n]; }), 9) << n;
}

}  // namespace
}  // namespace tessel
