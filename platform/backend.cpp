#include "platform/backend.h"

#include <stdexcept>
#include <utility>

namespace tessel {

namespace {
std::unique_ptr<Backend> installed;
long generation = 0;
}  // namespace

void installBackend(std::unique_ptr<Backend> newBackend) {
    installed = std::move(newBackend);
    ++generation;
}

Backend& backend() {
    // A missing backend is a wiring fault of main() or of a test, not an
    // editor error: it must not reach the fatal-error box, which would need
    // the very backend that is missing.
    if (!installed) throw std::logic_error("no machine backend installed (installBackend was never called)");
    return *installed;
}

void announceFilesChanged() {
    // Files are also written where no machine runs (the map file's own tests).
    if (installed) installed->filesChanged();
}

long backendGeneration() {
    return generation;
}

}  // namespace tessel
