// sheet_preview <default.pcx> <output folder>: renders the picture sheet and
// sample screens through the colours the editor shows, three times enlarged,
// so the art can be looked at as a user sees it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/make_sheet/pcx_decoder.h"
#include "tools/sheet_preview/mock_page.h"
#include "tools/sheet_preview/sample_screens.h"

// Decodes the sheet, stages all pictures in memory, then writes them one by one as PNG files and
// prints the path of each. Decoding comes before the output folder is made, so a bad sheet does
// not create one. The exit status is 2 for a wrong argument count and 1 for a failed read, decode
// or write; pictures finished before a failed write stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sheet_preview <default.pcx> <output folder>\n");
        return 2;
    }
    using namespace tessel;
    try {
        const auto sheet = sheet::decodePcx(sheet::readBinaryFile(argv[1]));
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        // The sheet is copied to a page pixel for pixel, so that it goes through the same colour
        // mapping as the staged screens.
        preview::MockPage whole;
        for (int y = 0; y < sheet::SheetHeight; ++y)
            for (int x = 0; x < sheet::SheetWidth; ++x) whole.set(x, y, sheet[static_cast<std::size_t>(y * 320 + x)]);
        const struct { const char* name; preview::MockPage page; } shots[] = {
            {"sheet.png", whole},
            {"screen-map.png", preview::sampleMapScreen(sheet)},
            {"screen-menu.png", preview::sampleMenuScreen(sheet)},
            {"screen-message.png", preview::sampleMessageScreen(sheet)},
            {"screen-entry.png", preview::sampleEntryScreen(sheet)},
        };
        for (const auto& shot : shots) {
            const std::string path = (out / shot.name).string();
            if (!shot.page.writePng(path, 3)) {
                std::fprintf(stderr, "sheet_preview: cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheet_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
