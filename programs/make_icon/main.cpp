// make_icon <default.pcx> <cell code> <size> <out.png>: the application icon,
// one map picture of the picture sheet in the colours the editor shows it,
// enlarged to size x size pixels by whole pixels (nearest neighbour), so the
// icon is drawn from the same art as the editor and never edited by hand.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "programs/png/png_writer.h"
#include "sheet/app_icon.h"
#include "sheet/image_banks.h"
#include "sheet/palette.h"
#include "sheet/sheet_loading.h"

namespace {

constexpr int CellSize = 16;  // a map picture is 16 x 16

int usage() {
    std::fprintf(stderr, "usage: make_icon <default.pcx> <cell code 3..64> <size, a multiple of 16> <out.png>\n");
    return 2;
}

bool readNumber(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int code = 0, size = 0;
    if (argc != 5 || !readNumber(argv[2], 3, 64, code) || !readNumber(argv[3], CellSize, 16 * CellSize, size) ||
        size % CellSize != 0)
        return usage();
    try {
        tessel::installBackend(std::make_unique<tessel::HeadlessBackend>());
        tessel::openScreen();
        tessel::ImageBanks banks;
        tessel::loadSheetAndBanks(argv[1], banks);
        tessel::setEditorPalette();
        const std::vector<std::uint32_t> rgb = tessel::iconPixels(banks, code, size);
        if (rgb.empty()) {
            const tessel::Block& picture = banks.tileImages.slot(code);
            std::fprintf(stderr, "make_icon: picture %d is %d x %d, not %d x %d\n", code, picture.width, picture.height,
                         CellSize, CellSize);
            return 1;
        }
        if (!tessel::png::writeRgb(argv[4], size, size, rgb)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", argv[4]);
            return 1;
        }
    } catch (const tessel::ServiceError& e) {
        std::fprintf(stderr, "make_icon: %s: error %d %s\n", argv[1], e.code, e.detail.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
