// The many-cell tools at their largest, each with its redraw and its one step
// of the history: a fill of the whole 32 x 30 map and a paste of a block as
// large as the map. The history keeps a whole level per step, so one step's
// memory is the size of a level (its texts are empty here).
#include <benchmark/benchmark.h>

#include "bench/editor_on_screen.h"
#include "edit/cell_repaint.h"
#include "edit/level_tools.h"
#include "map/level.h"
#include "map/level_block.h"
#include "map/level_history.h"

namespace tessel {
namespace {

using bench::editorOnScreen;

// Every cell holds the same code, so each fill takes all 960 of them.
void BM_FillWholeMap(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    Level& level = editor.level;
    int piece = 12;
    for (auto _ : state) {
        piece = piece == 12 ? 30 : 12;
        const LevelStep step(editor.history, level);
        showCombinedChange(editor.banks, level, editor.ViewOrigin, fillWithPiece(level, {1, 0}, piece));
    }
    state.counters["undo_step_bytes"] = static_cast<double>(sizeof(Level));
}
BENCHMARK(BM_FillWholeMap);

// A 32 x 30 block of walls and pieces pasted over the map, alternating with
// another so that every paste changes every cell.
void BM_PasteWholeMap(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    Level& level = editor.level;
    Level a, b;
    roomOfWalls(a, MapRect{1, 0, 32, 30}, 0);
    fillWithPiece(a, {5, 5}, 40);
    rectangleOfPieces(b, MapRect{1, 0, 32, 30}, 20);
    roomOfWalls(b, MapRect{3, 3, 20, 20}, 15);
    const LevelBlock blocks[] = {copyBlock(a, MapRect{1, 0, 32, 30}), copyBlock(b, MapRect{1, 0, 32, 30})};
    int which = 0;
    for (auto _ : state) {
        which = 1 - which;
        const LevelStep step(editor.history, level);
        showCombinedChange(editor.banks, level, editor.ViewOrigin, pasteBlock(level, {1, 0}, blocks[which]));
    }
    state.counters["undo_step_bytes"] = static_cast<double>(sizeof(Level));
}
BENCHMARK(BM_PasteWholeMap);

}  // namespace
}  // namespace tessel
