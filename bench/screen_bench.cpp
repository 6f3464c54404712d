// Costs of the drawing services and of presenting the visible page on the
// headless machine.
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/headless_backend.h"
#include "platform/display.h"
#include "platform/image_bank.h"
#include "platform/screen.h"

namespace tessel {
namespace {

void freshScreen() {
    installBackend(std::make_unique<HeadlessBackend>());
    openScreen();
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) setPixel(x, y, (x / 17 + y / 17) % 16);
}

// The main loop's page copy when nothing was drawn: copy, compare, no frame.
void BM_ShowPageUnchanged(benchmark::State& state) {
    freshScreen();
    showPage();
    const long before = presentedFrameCount();
    for (auto _ : state) showPage();
    state.counters["frames"] = static_cast<double>(presentedFrameCount() - before);
}
BENCHMARK(BM_ShowPageUnchanged);

// A pass that changed one pixel: copy, compare, and a frame to the backend.
void BM_ShowPageChanged(benchmark::State& state) {
    freshScreen();
    int colour = 0;
    for (auto _ : state) {
        setPixel(100, 100, colour = (colour + 1) % 16);
        showPage();
    }
}
BENCHMARK(BM_ShowPageChanged);

void BM_FillBoxMapView(benchmark::State& state) {
    freshScreen();
    setClip(6, 26, 314, 198);
    for (auto _ : state) {
        fillBox(6, 26, 314, 198, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBoxMapView);

void BM_FillBoxCell(benchmark::State& state) {
    freshScreen();
    setClip(6, 26, 314, 198);
    for (auto _ : state) {
        fillBox(25, 45, 40, 60, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBoxCell);

void BM_PutBlock16(benchmark::State& state) {
    freshScreen();
    ImageBank bank(1, 256);
    captureBlock(0, 0, 15, 15, bank, 0);
    setClip(6, 26, 314, 198);
    const PutMode mode = state.range(0) ? PutMode::Xor : PutMode::Overwrite;
    for (auto _ : state) {
        putBlock(25, 45, bank, 0, mode);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) ? "xor" : "overwrite");
}
BENCHMARK(BM_PutBlock16)->Arg(0)->Arg(1);

// A whole map view of 18 x 10 cells, each a black box and a picture put with xor.
void BM_MapViewOfPuts(benchmark::State& state) {
    freshScreen();
    ImageBank bank(1, 256);
    captureBlock(0, 0, 15, 15, bank, 0);
    setClip(6, 26, 314, 198);
    for (auto _ : state) {
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 18; ++column) {
                const int x = 17 * column + 8, y = 17 * row + 28;
                fillBox(x, y, x + 15, y + 15, 0);
                putBlock(x, y, bank, 0, PutMode::Xor);
            }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MapViewOfPuts);

void BM_DottedLineAcross(benchmark::State& state) {
    freshScreen();
    for (auto _ : state) {
        drawLine(0, 100, 319, 100, 8, 0xAAAA);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DottedLineAcross);

void BM_FloodFillPattern(benchmark::State& state) {
    freshScreen();
    FillPattern toolbar;
    toolbar.rows[0] = {170, 170, 170, 10};
    toolbar.rows[1] = {85, 85, 85, 5};
    toolbar.rowCount = 2;
    for (auto _ : state) {
        state.PauseTiming();
        fillBox(0, 0, 319, 25, 0);
        drawBox(0, 0, 319, 25, 8);
        state.ResumeTiming();
        floodFill(10, 10, toolbar, 8);
    }
}
BENCHMARK(BM_FloodFillPattern);

}  // namespace
}  // namespace tessel
