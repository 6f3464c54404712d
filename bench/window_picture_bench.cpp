// What a present costs in the window's pixels at scale 4 (1280 x 800): only
// the changed rectangles after a cursor-sized change, against the whole
// window that a palette change (or every present before) writes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/window_picture.h"

namespace tessel {
namespace {

constexpr int Scale = 4;

struct Window {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(ScreenWidth * Scale * ScreenHeight * Scale);
    WindowPixels view() {
        return WindowPixels{pixels.data(), ScreenWidth * Scale, ScreenHeight * Scale, ScreenWidth * Scale};
    }
};

std::vector<std::uint8_t> patterned() {
    std::vector<std::uint8_t> frame(ScreenWidth * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            frame[static_cast<std::size_t>(y) * ScreenWidth + x] = (x / 17 + y / 17) % 16;
    return frame;
}

// Two 16 x 16 squares change, as when the cursor moves.
void BM_PresentCursorMove(benchmark::State& state) {
    Window window;
    WindowPicture picture;
    std::vector<std::uint8_t> frame = patterned();
    picture.present(Frame{frame.data(), &StandardColours}, StandardColours, 0, window.view());
    int step = 0;
    long sent = 0;
    for (auto _ : state) {
        const int x = 40 + (step % 2) * 100;
        for (int y = 50; y < 66; ++y)
            for (int dx = 0; dx < 16; ++dx) frame[static_cast<std::size_t>(y) * ScreenWidth + x + dx] ^= 0x0F;
        ++step;
        for (const PixelRect& r :
             picture.present(Frame{frame.data(), &StandardColours}, StandardColours, 0, window.view()))
            sent += static_cast<long>(r.w) * r.h;
    }
    state.counters["window pixels sent"] =
        benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentCursorMove);

// The whole window, as every present was before.
void BM_PresentWhole(benchmark::State& state) {
    Window window;
    WindowPicture picture;
    std::vector<std::uint8_t> frame = patterned();
    for (auto _ : state) {
        picture.invalidate();
        benchmark::DoNotOptimize(
            picture.present(Frame{frame.data(), &StandardColours}, StandardColours, 0, window.view()));
    }
}
BENCHMARK(BM_PresentWhole);

// Comparing two equal frames: what an unchanged present would cost.
void BM_ChangedRectsNone(benchmark::State& state) {
    const std::vector<std::uint8_t> a = patterned(), b = patterned();
    for (auto _ : state) benchmark::DoNotOptimize(changedRects(a.data(), b.data()));
}
BENCHMARK(BM_ChangedRectsNone);

}  // namespace
}  // namespace tessel
