// TESSEL, the level editor: in a web page (built with emscripten).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/editor.h"
#include "backends/web/web_backend.h"
#include "backends/web/web_screen.h"
#include "backends/web/web_storage.h"

int main() {
    // The page's file system starts with a mask that gives new files no
    // permissions at all, so a saved map could not be opened again.
    ::umask(022);
    std::string problem;
    const bool kept = tessel::web::loadWorkingFolder(problem);
    if (!kept) std::fprintf(stderr, "tessel: maps will not be kept in this browser: %s\n", problem.c_str());
    // The folder for recovery files that the working folder cannot take (a
    // folder on disk whose permission the browser took back) is the stored
    // maps, so that such a file is kept in the browser too.
    if (::mkdir("/state", 0755) == 0 && ::symlink(tessel::web::WorkingFolder, "/state/tessel") == 0)
        ::setenv("XDG_STATE_HOME", "/state", 1);
    tessel::installBackend(tessel::makeWebBackend(kept));
    const int status = tessel::runEditor();
    tessel::web::announceEnd(status);
    return status;
}
