// Cost of one full redraw of the map view (without the clock wait that paces it).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/editing_state.h"
#include "backends/headless/headless_backend.h"
#include "bench/bench_setup.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/sheet_loading.h"

namespace tessel {
namespace {

void BM_DrawMapViewNow(benchmark::State& state) {
    Editor& editor = sheetOnScreen();
    // Filled before the loop, so the timing holds the redraw and not the making of the map.
    fillBusyMap(editor.level);
    for (auto _ : state) {
        drawMapViewNow(editor.banks, editor.level, editor.ViewOrigin);
        // Makes the compiler treat all memory as read here, so no pass's drawing can be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapViewNow);

void BM_DrawMapViewNowEmptyMap(benchmark::State& state) {
    // No cells are placed here: the loop draws the level just as sheetOnScreen hands it over.
    const Editor& editor = sheetOnScreen();
    for (auto _ : state) {
        drawMapViewNow(editor.banks, editor.level, editor.ViewOrigin);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapViewNowEmptyMap);

}  // namespace
}  // namespace tessel
