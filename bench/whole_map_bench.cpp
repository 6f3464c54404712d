// tessel-render's and tessel-check's work on one busy map: drawing the whole
// level on a canvas, the same with the PNG written, and checking a map file.
#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"
#include "check/map_file_check.h"
#include "map/whole_map_picture.h"
#include "mapfile/map_file.h"
#include "programs/png/png_writer.h"

namespace tessel {
namespace {

void BM_DrawWholeMap(benchmark::State& state) {
    Editor& editor = sheetOnScreen();
    fillBusyMap(editor.level);
    for (auto _ : state) {
        Canvas picture = drawWholeMap(editor.banks, editor.level);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}
BENCHMARK(BM_DrawWholeMap)->Unit(benchmark::kMicrosecond);

// What one tessel-render run costs past start-up: the picture and its file.
void BM_DrawWholeMapAndWritePng(benchmark::State& state) {
    Editor& editor = sheetOnScreen();
    fillBusyMap(editor.level);
    ScratchFile folder;
    const std::string path = folder.name("WHOLE.PNG");
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Canvas picture = drawWholeMap(editor.banks, editor.level);
        if (png::writeAttributes(path, picture.width(), picture.height(), picture.pixels().data(), displayColours(),
                                 scale))
            state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(BM_DrawWholeMapAndWritePng)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_CheckMapFile(benchmark::State& state) {
    Editor& editor = sheetOnScreen();
    fillBusyMap(editor.level);
    ScratchFile folder;
    const std::string path = folder.name("BUSY.MAP");
    saveMap(editor.files, editor.level, path);
    for (auto _ : state) {
        const MapFileCheck check = checkMapFile(path);
        benchmark::DoNotOptimize(check.findings.data());
    }
}
BENCHMARK(BM_CheckMapFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessel
