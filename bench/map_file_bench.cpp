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

// The pattern also runs through columns 0 and 33, which therefore are not copies of columns 32 and
// 1. The codes stay within -8..99: column 5, row 5 gives 35 + 15 = 50, so the cell gets 42.
Level fullLevel() {
    Level level;
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column <= MapColumns + 1; ++column)
            level.grid(column, row) = static_cast<CellCode>(-8 + (column * 7 + row * 3) % 108);
    level.firstText = "A FULL MAP, TO TIME";
    level.secondText = " LOADING AND SAVING";
    level.levelNumbers[4] = 499;
    return level;
}

void BM_SaveMap(benchmark::State& state) {
    ScratchFile file;
    Level level = fullLevel();
    LevelFiles files;
    for (auto _ : state) saveMap(files, level, file.name());
}
BENCHMARK(BM_SaveMap)->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state) {
    ScratchFile file;
    Level level = fullLevel();
    LevelFiles files;
    // The file has to exist before the first timed load; this save stands outside the loop, so it
    // is not counted.
    saveMap(files, level, file.name());
    for (auto _ : state) loadMap(files, level, file.name());
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMicrosecond);

// The same two without the file system: what the format itself costs.
void BM_MapFileText(benchmark::State& state) {
    Level level = fullLevel();
    // The returned text is used nowhere else, so DoNotOptimize keeps the compiler from dropping
    // the work.
    for (auto _ : state) benchmark::DoNotOptimize(mapFileText(level));
}
BENCHMARK(BM_MapFileText)->Unit(benchmark::kMicrosecond);

void BM_LoadMapText(benchmark::State& state) {
    Level level = fullLevel();
    // Rendered once before the loop, so the timing covers the parsing alone.
    const std::string bytes = mapFileText(level);
    for (auto _ : state) loadMapText(level, bytes);
}
BENCHMARK(BM_LoadMapText)->Unit(benchmark::kMicrosecond);

}  // namespace
