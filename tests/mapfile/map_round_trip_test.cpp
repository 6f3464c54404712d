// Whatever the editor can hold comes back from its own file unchanged, and
// saving what was loaded gives the same bytes again.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

// Writes a cell as the editing routines do: column 1 and 32 have ghost
// copies, which hold 0 for pieces 3..8 and the markers.
void putCell(int column, int row, int code) {
    testing::scratchLevel().grid(column, row) = static_cast<CellCode>(code);
    const bool ghostZero = (code >= 3 && code <= 8) || isMarkerACode(code) || isMarkerBCode(code);
    if (column == 32) testing::scratchLevel().grid(0, row) = static_cast<CellCode>(ghostZero ? 0 : code);
    if (column == 1) testing::scratchLevel().grid(33, row) = static_cast<CellCode>(ghostZero ? 0 : code);
}

int wrapColumn(int column) { return column > 32 ? column - 32 : column; }

// Saves the level, loads it over another one and saves it again under a
// second name; the two files must be the same bytes.
Level roundTrip() {
    static const ScratchFolder folder;
    const Level saved = testing::scratchLevel();
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "FIRST.MAP");
    setDistinctiveLevel();
    loadMap(testing::scratchFiles(), testing::scratchLevel(), folder / "FIRST.MAP");
    saveMap(testing::scratchFiles(), testing::scratchLevel(), folder / "SECOND.MAP");
    EXPECT_EQ(readBytes(folder / "SECOND.MAP"), readBytes(folder / "FIRST.MAP"));
    return testing::scratchLevel();
}

TEST(MapRoundTrip, AMapHoldingEveryCodeTheEditorWritesComesBack) {
    const int markerAForms[] = {-1, -2, -3, -4};
    for (int form = 0; form < 4; ++form) {
        testing::scratchLevel() = Level{};
        int column = 1;
        int row = 5;
        auto next = [&] {
            column += 2;  // leaves room for a double piece's right half
            if (column > 32) column = 1, ++row;
        };
        for (CellCode code : codesTheEditorWrites()) {
            if (isMarkerACode(code) || isMarkerBCode(code) || code == -6 || code == 98) continue;
            if (code == 99) {
                putCell(column, row, 99);
                putCell(wrapColumn(column + 1), row, -6);
            } else if (code == -5) {
                putCell(column, row, 98);
                putCell(column - 1 < 1 ? 32 : column - 1, row, -5);
            } else {
                putCell(column, row, code);
            }
            next();
        }
        putCell(32, 10, -5);  // a double piece across the seam
        putCell(1, 10, 98);
        putCell(9, 20, markerAForms[form]);
        testing::scratchLevel().markerA = {9, 20};
        putCell(32, 24, form % 2 ? 2 : -8);
        testing::scratchLevel().markerB = {32, 24};
        testing::scratchLevel().levelNumbers[1] = 20;
        testing::scratchLevel().levelNumbers[2] = 11;
        testing::scratchLevel().levelNumbers[3] = 9;
        testing::scratchLevel().levelNumbers[4] = 499;
        testing::scratchLevel().firstText = "A, B ";
        testing::scratchLevel().secondText = " C";
        const Level level = testing::scratchLevel();
        const Level loaded = roundTrip();
        EXPECT_TRUE(loaded == level) << "marker A form " << form;
    }
}

// A level as placing, painting and the toolbar can leave it.
void makeRandomLevel(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    testing::scratchLevel() = Level{};
    const int pieces = pick(0, 400);
    for (int i = 0; i < pieces; ++i) {
        const int column = pick(1, 32);
        const int row = pick(0, 29);
        const int kind = pick(0, 9);
        if (testing::scratchLevel().grid(column, row) != 0 ||
            testing::scratchLevel().grid(wrapColumn(column + 1), row) != 0)
            continue;
        if (kind < 6) {
            putCell(column, row, pick(9, 64));
        } else if (kind == 6 && innerRows(row)) {
            putCell(column, row, pick(3, 8));
        } else if (kind == 7 && innerRows(row)) {
            const bool first = pick(0, 1);
            putCell(column, row, first ? 99 : -5);
            putCell(wrapColumn(column + 1), row, first ? -6 : 98);
        }
    }
    if (pick(0, 1)) {
        const int column = pick(1, 32), row = pick(5, 24);
        putCell(column, row, -pick(1, 4));
        testing::scratchLevel().markerA = {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
    }
    if (pick(0, 1)) {
        int column = pick(1, 32), row = pick(0, 29);
        if (testing::scratchLevel().markerA ==
            CellPosition{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)})
            row = (row + 1) % 30;
        putCell(column, row, pick(0, 1) ? 2 : -8);
        testing::scratchLevel().markerB = {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
        testing::scratchLevel().levelNumbers[2] = static_cast<std::int16_t>(pick(0, 20));
        testing::scratchLevel().levelNumbers[3] =
            static_cast<std::int16_t>(pick(0, 20 - testing::scratchLevel().levelNumbers[2]));
    }
    testing::scratchLevel().levelNumbers[1] = static_cast<std::int16_t>(pick(0, 20));
    testing::scratchLevel().levelNumbers[4] = static_cast<std::int16_t>(59 + 10 * pick(0, 44));

    // What the text dialog lets through for a level text: no double quote.
    // A tab, and character 0 that a key without a character brings with it, are let through too.
    std::string allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 #.:'/?(),-;\\*!$%&+<=>@[]^_`{|}~\t";
    allowed += '\0';
    for (std::string* text : {&testing::scratchLevel().firstText, &testing::scratchLevel().secondText}) {
        const int length = pick(0, 3) == 0 ? pick(0, 3) : pick(0, 20);
        for (int i = 0; i < length; ++i)
            *text += allowed[static_cast<std::size_t>(pick(0, static_cast<int>(allowed.size()) - 1))];
    }
}

TEST(MapRoundTrip, RandomLevelsComeBackAndSaveToTheSameBytes) {
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 300; ++trial) {
        makeRandomLevel(random);
        const Level level = testing::scratchLevel();
        ASSERT_TRUE(roundTrip() == level)
            << "trial " << trial << " texts '" << level.firstText << "' '" << level.secondText << "'";
    }
}

}  // namespace
}  // namespace tessel::testing
