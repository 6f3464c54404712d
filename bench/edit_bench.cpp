// Costs of the edits a held mouse button repeats on every pass of the main
// loop, each with its repaint of the changed cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/drag_trail.h"
#include "app/editing_state.h"
#include "backends/headless/headless_backend.h"
#include "bench/editor_on_screen.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/sheet_loading.h"
#include "ui/toolbar_state.h"

namespace tessel {
namespace {

using bench::editorOnScreen;

// A piece placed over another one, so every call writes and repaints the cell.
void BM_PlacePiece(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    const CellRule place = placeSelectedPiece(editor.toolbar);
    int piece = 12;
    for (auto _ : state) {
        piece = piece == 12 ? 30 : 12;
        editor.toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
        editViewCell(editor.banks, {6, 4}, editor.level, editor.ViewOrigin, place);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlacePiece);

// A double piece over the last one: removal, four neighbour checks, two halves.
void BM_PlaceDoublePiece(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    const CellRule place = placeSelectedPiece(editor.toolbar);
    editor.toolbar.SelectedPiece = 70;  // piece 71, which stays in the inner rows 5..24
    for (auto _ : state) {
        editViewCell(editor.banks, {6, 6}, editor.level, editor.ViewOrigin, place);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaceDoublePiece);

// Marker B's -8, whose picture reaches over its neighbours: the whole view is redrawn.
void BM_PlaceMinus8(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    const CellRule place = placeSelectedPiece(editor.toolbar);
    editor.toolbar.SelectedPiece = 69;  // piece 70
    for (auto _ : state) {
        editViewCell(editor.banks, {6, 4}, editor.level, editor.ViewOrigin, place);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaceMinus8);

// A wall painted among four walls that already reach it: the steady state of a held button.
void BM_PaintWall(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    const CellRule paint = paintCurrentWall(editor.toolbar);
    editor.level.grid(7, 4) = 19;
    editor.level.grid(7, 6) = 19;
    editor.level.grid(6, 5) = 20;
    editor.level.grid(8, 5) = 20;
    drawMapViewNow(editor.banks, editor.level, editor.ViewOrigin);
    for (auto _ : state) {
        editViewCell(editor.banks, {6, 5}, editor.level, editor.ViewOrigin, paint);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintWall);

// A wall painted among four lone walls, each of which is joined and repainted.
void BM_PaintWallJoiningFour(benchmark::State& state) {
    Editor& editor = editorOnScreen();
    const CellRule paint = paintCurrentWall(editor.toolbar);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto [c, r] : {std::pair{7, 4}, {7, 6}, {6, 5}, {8, 5}}) editor.level.grid(c, r) = 25;
        state.ResumeTiming();
        editViewCell(editor.banks, {6, 5}, editor.level, editor.ViewOrigin, paint);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintWallJoiningFour);

}  // namespace
}  // namespace tessel
