// make_levels <default.pcx> <output folder> <art file>...: the example levels,
// each made by the editor itself on the headless machine from its text art
// (assets/levels) and saved by "SAVE MAP" into the output folder.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "platform/service_error.h"
#include "programs/make_levels/enter_level.h"
#include "programs/make_levels/level_art.h"
#include "programs/make_levels/menu_session.h"

// Returns 2 for too few arguments and 1 for any failure caught here. The first failure ends the
// run; levels already saved stay in the output folder.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_levels <default.pcx> <output folder> <art file>...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        // Made absolute before chdir below, or a relative path would be looked up inside the
        // output folder.
        const std::string sheet = fs::absolute(argv[1]).string();
        std::vector<tessel::levels::LevelArt> levels;
        // The art paths are relative to the starting folder too, so all are read before chdir. A
        // fault in any of them also stops the run before the output folder is created.
        for (int i = 3; i < argc; ++i) levels.push_back(tessel::levels::readLevelArt(argv[i]));
        fs::create_directories(argv[2]);
        if (::chdir(argv[2]) != 0) {
            std::fprintf(stderr, "make_levels: %s: %s\n", argv[2], std::strerror(errno));
            return 1;
        }
        for (const auto& art : levels) {
            auto owned = std::make_unique<tessel::HeadlessBackend>();
            // The reference is taken before the move empties owned; the menu script is queued
            // through it later.
            tessel::HeadlessBackend& machine = *owned;
            tessel::installBackend(std::move(owned));
            // Each level gets a new machine and a new editor, since enterLevel counts its toolbar
            // clicks from the starting numbers of an empty level.
            tessel::Editor editor(tessel::EditorStart{sheet, {}});
            tessel::levels::enterLevel(editor, art);
            tessel::levels::typeTextsAndSave(editor, machine, art);
        }
    } catch (const tessel::ServiceError& e) {
        std::fprintf(stderr, "make_levels: error %d %s\n", e.code, e.detail.c_str());
        return 1;
    } catch (const tessel::ScriptEnded&) {
        std::fprintf(stderr, "make_levels: the menu was still open when its script ran out\n");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_levels: %s\n", e.what());
        return 1;
    }
    return 0;
}
