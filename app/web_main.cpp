// TESSEL, the level editor: in a web page (built with emscripten).
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "app/editor.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_screen.h"
#include "platform/web/web_storage.h"

int main() {
    // The page's file system starts with a mask that gives new files no
    // permissions at all, so a saved map could not be opened again.
    ::umask(022);
    std::string problem;
    const bool kept = tessel::web::loadWorkingFolder(problem);
    if (!kept) std::fprintf(stderr, "tessel: maps will not be kept in this browser: %s\n", problem.c_str());
    tessel::installBackend(tessel::makeWebBackend(kept));
    const int status = tessel::runEditor();
    tessel::web::announceEnd(status);
    return status;
}
