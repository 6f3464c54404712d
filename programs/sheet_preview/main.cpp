// sheet_preview <default.pcx> <output folder>: shows the picture sheet and
// the editor's screens as the editor itself draws them, so the art can be
// looked at as a user sees it.
#include <cstdio>
#include <exception>

#include "backends/headless/headless_backend.h"
#include "platform/service_error.h"
#include "programs/sheet_preview/preview_screens.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sheet_preview <default.pcx> <output folder>\n");
        return 2;
    }
    try {
        tessel::preview::writePreview(argv[1], argv[2]);
    } catch (const tessel::ServiceError& e) {
        std::fprintf(stderr, "sheet_preview: error %d: %s\n", e.code, e.detail.c_str());
        return 1;
    } catch (const tessel::ScriptEnded&) {
        std::fprintf(stderr, "sheet_preview: a dialog was still open when its script ran out\n");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheet_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
