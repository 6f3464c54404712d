// Start-up costs: decoding the picture sheet onto the page and cutting the
// image banks out of it.
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/headless_backend.h"
#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace {

void startHeadless() {
    tessel::installBackend(std::make_unique<tessel::HeadlessBackend>());
    tessel::openScreen();
    tessel::clearClip();
}

void BM_ReadPictureSheet(benchmark::State& state) {
    startHeadless();
    for (auto _ : state) tessel::readPicture(TESSEL_SHEET_PATH);
}
BENCHMARK(BM_ReadPictureSheet)->Unit(benchmark::kMicrosecond);

void BM_CaptureImageBanks(benchmark::State& state) {
    startHeadless();
    tessel::readPicture(TESSEL_SHEET_PATH);
    tessel::ImageBanks banks;
    for (auto _ : state) tessel::captureImageBanks(banks);
}
BENCHMARK(BM_CaptureImageBanks)->Unit(benchmark::kMicrosecond);

}  // namespace
