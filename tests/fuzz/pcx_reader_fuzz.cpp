// Feeds arbitrary bytes to the picture decoder: it must either draw a page of
// attributes 0..15 or refuse with a clear error, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "backends/headless/headless_backend.h"
#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "platform/service_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    static const bool ready = [] {
        installBackend(std::make_unique<HeadlessBackend>());
        openScreen();
        return true;
    }();
    (void)ready;
    try {
        decodePicture(std::span<const std::uint8_t>(data, size), "fuzz.pcx");
    } catch (const ServiceError& error) {
        // Only "not a colour" and "ends too early" can come from the bytes.
        if (error.code != 5 && error.code != 62) std::abort();
        if (error.detail.find("fuzz.pcx") == std::string::npos) std::abort();
    }
    for (std::uint8_t pixel : drawingPage()) {
        if (pixel > 15) std::abort();
    }
    return 0;
}
