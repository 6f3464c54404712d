#include "programs/make_levels/enter_level.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/editor.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "edit/wall_pieces.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "ui/toolbar.h"

namespace tessel::levels {

namespace {

constexpr int LeftButton = -1;
constexpr int FirstNumberSlot = 12;   // then 13 and 14 for the second and third
constexpr int FourthNumberSlot = 15;  // steps of 10 from 59 up to 499

// What a character of the art stands for: a wall style, a palette piece, or
// the second half of a double piece (placed with its first half).
struct ArtKey {
    char key;
    int wallStyle;  // -1: not a wall
    int piece;      // 0: none
    CellCode code;  // what the cell must hold afterwards (walls: any of the style)
};

constexpr ArtKey Keys[] = {
    {'a', 0, 0, 0},    {'b', 15, 0, 0},   {'c', 30, 0, 0},                       // walls
    {'M', -1, 3, 3},   {'P', -1, 4, 4},   {'5', -1, 5, 5},   {'6', -1, 6, 6},    // inner rows only
    {'7', -1, 7, 7},   {'8', -1, 8, 8},                                          //
    {'~', -1, 9, 9},   {'x', -1, 10, 10}, {'g', -1, 56, 56}, {'d', -1, 57, 57},  // anywhere
    {'o', -1, 58, 58}, {'r', -1, 59, 59}, {'^', -1, 60, 60}, {'*', -1, 61, 61},  //
    {'A', -1, 65, -1}, {'B', -1, 69, 2},  {'K', -1, 70, -8},                     // markers
    {'T', -1, 71, 99}, {'t', -1, 0, -6},  {'h', -1, 0, -5},  {'H', -1, 72, 98},  // double pieces
};

const ArtKey* keyFor(char c) {
    for (const ArtKey& k : Keys)
        if (k.key == c) return &k;
    return nullptr;
}

void clickToolbar(const ImageBanks& banks, ToolbarState& toolbar, Level& level, int slot, int times) {
    for (int i = 0; i < times; ++i) toolbarAction(banks, toolbar, level, slot, LeftButton);
}

// The level numbers as the toolbar steps them from 0, 0, 0 and 59; the
// second and third only move while the level holds marker B.
void stepNumbers(const ImageBanks& banks, ToolbarState& toolbar, Level& level, const LevelArt& art) {
    const auto& n = art.numbers;
    if (n[0] < 0 || n[0] > 20 || n[1] < 0 || n[2] < 0 || n[3] < 59 || n[3] > 499 || (n[3] - 59) % 10 != 0)
        throw std::runtime_error(art.fileName + ": the toolbar cannot set the level numbers given");
    clickToolbar(banks, toolbar, level, FirstNumberSlot, n[0]);
    clickToolbar(banks, toolbar, level, FirstNumberSlot + 1, n[1]);
    clickToolbar(banks, toolbar, level, FirstNumberSlot + 2, n[2]);
    clickToolbar(banks, toolbar, level, FourthNumberSlot, (n[3] - 59) / 10);
    for (int i = 1; i <= 4; ++i)
        if (level.levelNumbers[i] != n[static_cast<std::size_t>(i - 1)])
            throw std::runtime_error(art.fileName + ": level number " + std::to_string(i) + " became " +
                                     std::to_string(level.levelNumbers[i]) + " (numbers 2 and 3 need marker B and " +
                                     "sum to at most 20)");
}

char artAt(const LevelArt& art, int column, int row) {
    return art.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void checkCell(const Level& level, const LevelArt& art, int column, int row) {
    const char c = artAt(art, column, row);
    const CellCode got = level.grid(column + 1, row);
    const ArtKey* key = keyFor(c);
    const bool right = c == '.'              ? got == 0
                       : key->wallStyle >= 0 ? joinMask(key->wallStyle, got) >= 0
                                             : got == key->code;
    if (!right)
        throw std::runtime_error(art.fileName + ": the editor put " + std::to_string(got) + " in column " +
                                 std::to_string(column) + " of row " + std::to_string(row) + " for '" +
                                 std::string(1, c) + "'");
}

}  // namespace

void enterLevel(Editor& editor, const LevelArt& art) {
    for (int row = 0; row < ArtRows; ++row)
        for (int column = 0; column < ArtColumns; ++column) {
            const char c = artAt(art, column, row);
            if (c == '.') continue;
            const ArtKey* key = keyFor(c);
            if (key == nullptr)
                throw std::runtime_error(art.fileName + ": unknown character '" + std::string(1, c) + "' in row " +
                                         std::to_string(row));
            // The editor's own rules, applied to the map cell itself.
            const MapCell cell{column + 1, row};
            if (key->wallStyle >= 0)
                paintWall(editor.level, cell, key->wallStyle);
            else if (key->piece != 0)
                placePiece(editor.level, cell, key->piece);
        }
    stepNumbers(editor.banks, editor.toolbar, editor.level, art);
    for (int row = 0; row < ArtRows; ++row)
        for (int column = 0; column < ArtColumns; ++column) checkCell(editor.level, art, column, row);
}

}  // namespace tessel::levels
