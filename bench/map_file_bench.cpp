// Saving and opening a full map: every cell of the 30 rows filled.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_setup.h"
#include "map/editor_level.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/map_file.h"

namespace {

using namespace tessel;

void fillLevel() {
    resetEditorLevel();
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column <= MapColumns + 1; ++column)
            editorLevel().grid(column, row) = static_cast<CellCode>(-8 + (column * 7 + row * 3) % 108);
    editorLevel().firstText = "A FULL MAP, TO TIME";
    editorLevel().secondText = " LOADING AND SAVING";
    editorLevel().levelNumbers[4] = 499;
}

void BM_SaveMap(benchmark::State& state) {
    ScratchFile file;
    fillLevel();
    for (auto _ : state) saveMap(editorLevel(), file.name());
}
BENCHMARK(BM_SaveMap)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
    ScratchFile file;
    fillLevel();
    saveMap(editorLevel(), file.name());
    for (auto _ : state) loadMap(editorLevel(), file.name());
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

// The same two without the file system: what the format itself costs.
void BM_MapFileText(benchmark::State& state) {
    fillLevel();
    for (auto _ : state) benchmark::DoNotOptimize(mapFileText(editorLevel()));
}
BENCHMARK(BM_MapFileText)->Unit(benchmark::kMicrosecond);

void BM_LoadMapText(benchmark::State& state) {
    fillLevel();
    const std::string bytes = mapFileText(editorLevel());
    for (auto _ : state) loadMapText(editorLevel(), bytes);
}
BENCHMARK(BM_LoadMapText)->Unit(benchmark::kMicrosecond);

}  // namespace
