// Saving and opening a full map: every cell of the 30 rows filled.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_setup.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/map_file.h"

namespace {

using namespace tessel;

void fillLevel() {
    resetLevel();
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column <= MapColumns + 1; ++column)
            MapGrid(column, row) = static_cast<CellCode>(-8 + (column * 7 + row * 3) % 108);
    FirstText = "A FULL MAP, TO TIME";
    SecondText = " LOADING AND SAVING";
    LevelNumbers[4] = 499;
}

void BM_SaveMap(benchmark::State& state) {
    ScratchFile file;
    fillLevel();
    for (auto _ : state) saveMap(file.name());
}
BENCHMARK(BM_SaveMap)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
    ScratchFile file;
    fillLevel();
    saveMap(file.name());
    for (auto _ : state) loadMap(file.name());
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

// The same two without the file system: what the format itself costs.
void BM_MapFileText(benchmark::State& state) {
    fillLevel();
    for (auto _ : state) benchmark::DoNotOptimize(mapFileText());
}
BENCHMARK(BM_MapFileText)->Unit(benchmark::kMicrosecond);

void BM_LoadMapText(benchmark::State& state) {
    fillLevel();
    const std::string bytes = mapFileText();
    for (auto _ : state) loadMapText(bytes);
}
BENCHMARK(BM_LoadMapText)->Unit(benchmark::kMicrosecond);

}  // namespace
