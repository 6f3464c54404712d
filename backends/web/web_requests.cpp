/*
 * Hands out one request at a time from two queues: messages queued on the C++ side, which go
 * first, and requests that wait in the page's Module.pageRequests. Folder changes are carried out
 * on the spot with chdir and reported to the page through its callbacks. The caller of
 * takePageRequest therefore sees only a message, a map to open, or a default request once both
 * queues are empty.
 */
#include "backends/web/web_requests.h"

#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

#include "backends/web/web_storage.h"

namespace tessel::web {

namespace {

// The numbers must match the `kinds` table in jsTakePageRequest; a kind missing from that table
// arrives as 0 and is dropped.
enum PageRequestKind { NoRequest = 0, OpenMap = 1, WorkInFolder = 2, WorkInStoredMaps = 3 };

// The request's text as a string made with malloc, which the caller frees;
// null when none is waiting.
// clang-format off
EM_JS(char*, jsTakePageRequest, (int* kind), {
    const queue = Module.pageRequests;
    if (!queue || queue.length === 0) return 0;
    const request = queue.shift();
    const kinds = { open: 1, folder: 2, stored: 3 };
    HEAP32[kind >> 2] = kinds[request.kind] || 0;
    if (Module.onPageRequestTaken) Module.onPageRequestTaken(request);
    const size = lengthBytesUTF8(request.text || "") + 1;
    const text = _malloc(size);
    stringToUTF8(request.text || "", text, size);
    return text;
});

// The next wait ends at once, so that the main loop shows the message.
EM_JS(void, jsWakeSoon, (), {
    if (Module.endWait) Module.endWait();
    else Module.wakePending = true;
});

EM_JS(void, jsFolderLeft, (const char* reason), {
    if (Module.onFolderLeft) Module.onFolderLeft(UTF8ToString(reason));
});

EM_JS(void, jsFolderSwitched, (const char* folder, const char* problem), {
    if (Module.onFolderSwitched) Module.onFolderSwitched(UTF8ToString(folder), problem ? UTF8ToString(problem) : null);
});
// clang-format on

std::deque<std::string> messages;

void workIn(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0) {
        // The reason is copied at once, since later calls may change errno or strerror's buffer.
        // After a failed chdir the working directory is still the old one.
        const std::string problem = std::strerror(errno);
        jsFolderSwitched(folder.c_str(), problem.c_str());
        return;
    }
    jsFolderSwitched(folder.c_str(), nullptr);
}

}  // namespace

MachineRequest takePageRequest() {
    // A folder change, an unknown kind or an open request with empty text leaves nothing to
    // return, so the loop takes the next request in the same call.
    for (;;) {
        if (!messages.empty()) {
            MachineRequest message{MachineRequest::Kind::ShowMessage, std::move(messages.front())};
            messages.pop_front();
            return message;
        }
        int kind = NoRequest;
        char* text = jsTakePageRequest(&kind);
        if (text == nullptr) return {};
        std::string value = text;
        std::free(text);
        switch (kind) {
            case OpenMap:
                if (!value.empty()) return MachineRequest{MachineRequest::Kind::OpenMap, std::move(value)};
                break;
            case WorkInFolder: workIn(value); break;
            case WorkInStoredMaps: workIn(WorkingFolder); break;
            default: break;
        }
    }
}

void queueMessage(std::string text) {
    // The message goes in before the wake, so the pass that follows the wait finds it there.
    messages.push_back(std::move(text));
    jsWakeSoon();
}

void leaveOpenFolder(const std::string& reason) {
    (void)::chdir(WorkingFolder);
    jsFolderLeft(reason.c_str());
}

}  // namespace tessel::web
