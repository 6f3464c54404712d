// Costs of the level's history: a snapshot, one step kept, one undo and one
// redo with the redraw they make, and the memory a full history holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "app/editing_state.h"
#include "app/undo_commands.h"
#include "backends/headless/headless_backend.h"
#include "bench/editor_on_screen.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "platform/screen.h"
#include "sheet/sheet_loading.h"

namespace tessel {
namespace {

using bench::editorOnScreen;

// A level with something in every cell and both texts, so nothing is cheap by accident.
void busyLevel(Level& level) {
    for (int column = 0; column <= 33; ++column)
        for (int row = 0; row < 30; ++row)
            level.grid(column, row) = static_cast<std::int16_t>(9 + (column * 7 + row) % 50);
    level.firstText = "A TEXT OF TWENTY CHR";
    level.secondText = "AND ANOTHER ONE HERE";
}

void BM_TakeLevelSnapshot(benchmark::State& state) {
    Level level;
    busyLevel(level);
    for (auto _ : state) {
        Level snapshot = level;
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_TakeLevelSnapshot);

// What every click or stroke adds: the snapshot at its start, the comparison
// and the step kept at its end.
void BM_KeepOneStep(benchmark::State& state) {
    Level level;
    busyLevel(level);
    LevelHistory history;
    int value = 0;
    for (auto _ : state) {
        const LevelStep step(history, level);
        level.grid(5, 5) = static_cast<std::int16_t>(9 + (++value % 50));
    }
}
BENCHMARK(BM_KeepOneStep);

// Ctrl+Z then Ctrl+Y: each restores the level, rewrites the four numbers and
// redraws the whole view (its clock wait runs on the headless machine's
// virtual clock, so what is measured is the work).
void BM_UndoAndRedoWithRedraw(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    busyLevel(editor.level);
    {
        const LevelStep step(editor.history, editor.level);
        editor.level.grid(5, 5) = 30;
        editor.level.levelNumbers[1] = 7;
    }
    for (auto _ : state) {
        undoCommand(editor.banks, editor.level, editor.history, editor.ViewOrigin);
        redoCommand(editor.banks, editor.level, editor.history, editor.ViewOrigin);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UndoAndRedoWithRedraw)->Unit(benchmark::kMicrosecond);

// The heap a full history holds: a thousand steps of a busy level.
void BM_MemoryOfAFullHistory(benchmark::State& state) {
    Level level;
    busyLevel(level);
    LevelHistory history;
    double bytes = 0;
    for (auto _ : state) {
        history.clear();
        const std::size_t before = mallinfo2().uordblks;
        for (std::size_t i = 0; i < LevelHistoryDepth; ++i) {
            const LevelStep step(history, level);
            level.levelNumbers[4] = static_cast<std::int16_t>(i);
        }
        bytes = static_cast<double>(mallinfo2().uordblks - before);
    }
    state.counters["steps"] = static_cast<double>(history.undoableSteps());
    state.counters["bytes"] = bytes;
    state.counters["bytes_per_step"] = bytes / static_cast<double>(LevelHistoryDepth);
}
BENCHMARK(BM_MemoryOfAFullHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tessel
