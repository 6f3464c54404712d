#include "backends/web/web_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace tessel::web {

namespace {

// Both return null on success, else the reason as a string made with
// malloc, which the caller frees. Module.storeFiles is the page's way to
// store as well (after an import or a delete); stores never overlap, since
// IndexedDB's file system must not be synchronised twice at once: one that is
// asked for while another runs waits for it, and all that are waiting then
// share one more run.
// clang-format off
EM_ASYNC_JS(char*, jsLoadWorkingFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    try { FS.mkdir(path); } catch (e) {}
    let queue = Promise.resolve(null);
    let waiting = null;
    const syncOnce = populate => new Promise(resolve => {
        FS.syncfs(populate, error => resolve(error ? String(error.message || error.errno || error) : null));
    });
    Module.storeFiles = () => {
        if (!waiting) {
            waiting = queue.then(() => {
                waiting = null;
                return syncOnce(false);
            });
            queue = waiting.then(result => {
                if (Module.onFilesStored) Module.onFilesStored(result);
                return result;
            });
        }
        return waiting;
    };
    Module.workingFolder = path;
    let problem = null;
    try {
        FS.mount(IDBFS, {}, path);
        problem = await syncOnce(true);
    } catch (e) {
        problem = String(e.message || e);
    }
    FS.chdir(path);
    if (Module.onFilesStored) Module.onFilesStored(problem);
    if (problem === null) return 0;
    const size = lengthBytesUTF8(problem) + 1;
    const text = _malloc(size);
    stringToUTF8(problem, text, size);
    return text;
});

EM_ASYNC_JS(char*, jsStoreWorkingFolder, (), {
    const problem = Module.storeFiles ? await Module.storeFiles() : null;
    if (problem === null) return 0;
    const size = lengthBytesUTF8(problem) + 1;
    const text = _malloc(size);
    stringToUTF8(problem, text, size);
    return text;
});
// clang-format on

bool takeProblem(char* text, std::string& problem) {
    if (text == nullptr) return true;
    problem = text;
    std::free(text);
    return false;
}

}  // namespace

bool loadWorkingFolder(std::string& problem) { return takeProblem(jsLoadWorkingFolder(WorkingFolder), problem); }

bool storeWorkingFolder(std::string& problem) { return takeProblem(jsStoreWorkingFolder(), problem); }

}  // namespace tessel::web
