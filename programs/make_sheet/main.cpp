// make_sheet <art folder> <output.pcx>: builds the editor's picture sheet
// from the text art. The same art always gives the same bytes.
#include <cstdio>
#include <exception>
#include <fstream>

#include "programs/make_sheet/art_file.h"
#include "programs/make_sheet/pcx_encoder.h"
#include "programs/make_sheet/sheet_compose.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sheet <art folder> <output.pcx>\n");
        return 2;
    }
    try {
        const auto pictures = tessel::sheet::readArtFolder(argv[1]);
        const auto bytes = tessel::sheet::encodePcx(tessel::sheet::composeSheet(pictures));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "make_sheet: cannot write %s\n", argv[2]);
            std::remove(argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sheet: %s\n", e.what());
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
