// Cost of one full redraw of the map view (without the clock wait that paces it).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/editing_state.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/headless/headless_backend.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/sheet_loading.h"

namespace tessel {
namespace {

void sheetOnScreen() {
    installBackend(std::make_unique<HeadlessBackend>());
    openScreen();
    loadSheetAndBanks(TESSEL_SHEET_PATH);
    resetEditingState();
    setMapViewClip();
}

// A busy map: every cell a piece, a double piece every few rows, both markers,
// and the -8 in the view's top-left cell where its picture is cut at the edge.
void fillBusyMap() {
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            setCellWithGhost(column, row, static_cast<CellCode>(9 + (column * 7 + row * 3) % 56));
    for (int row = 6; row < 24; row += 3)
        for (int column = 2; column < 31; column += 5) {
            setCellWithGhost(column, row, 99);
            setCellWithGhost(column + 1, row, -6);
        }
    MapGrid(1, 0) = -8;
    MapGrid(5, 5) = -1;
}

void BM_DrawMapViewNow(benchmark::State& state) {
    sheetOnScreen();
    fillBusyMap();
    ViewOrigin = {0, 0};
    for (auto _ : state) {
        drawMapViewNow();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapViewNow);

void BM_DrawMapViewNowEmptyMap(benchmark::State& state) {
    sheetOnScreen();
    for (auto _ : state) {
        drawMapViewNow();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapViewNowEmptyMap);

}  // namespace
}  // namespace tessel
