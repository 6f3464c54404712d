#include "backends/web/web_folder.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "backends/web/web_requests.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel::web {

namespace {

// What Module.storeFolder reports (backends/web/page/folder.js).
enum FolderOutcome {
    Stored = 0,
    PermissionLostInWrite = 1,
    PermissionLostInRemoval = 2,
    DiskRefused = 3,
    FolderFull = 4
};

// The outcome in *outcome; the reason as a string made with malloc (the
// caller frees it), or null.
// clang-format off
EM_ASYNC_JS(char*, jsStoreOpenFolder, (int* outcome), {
    const result = Module.storeFolder ? await Module.storeFolder() : { outcome: 0 };
    HEAP32[outcome >> 2] = result.outcome;
    if (!result.problem) return 0;
    const size = lengthBytesUTF8(result.problem) + 1;
    const text = _malloc(size);
    stringToUTF8(result.problem, text, size);
    return text;
});
// clang-format on

// Two full lines of the box.
constexpr const char* LostMessage =
    "NO PERMISSION FOR FOLDER"
    "WORKING IN BROWSER AGAIN";

}  // namespace

void storeOpenFolder() {
    int outcome = Stored;
    char* text = jsStoreOpenFolder(&outcome);
    const std::string problem = text != nullptr ? text : "";
    std::free(text);
    switch (outcome) {
        case Stored: return;
        case PermissionLostInWrite:
        case PermissionLostInRemoval:
            leaveOpenFolder(problem);
            queueMessage(LostMessage);
            if (outcome == PermissionLostInWrite)
                raiseError(error::PermissionDenied, "the browser took back its permission to the folder: " + problem);
            return;
        case FolderFull: raiseError(error::DiskFull, "the folder is full: " + problem);
        default: raiseError(error::DeviceIoError, "the folder refused the write: " + problem);
    }
}

}  // namespace tessel::web
