#include "platform/sudden_end.h"

#include <unistd.h>

#include <utility>

namespace tessel {

namespace {
std::function<std::string()> lastWork;
}  // namespace

void setLastWork(std::function<std::string()> work) { lastWork = std::move(work); }

void endSuddenly(std::string_view reason) {
    std::string line = "tessel: ";
    line += reason;
    if (lastWork) {
        // Taken first, so that a failure inside it cannot come back here.
        auto work = std::move(lastWork);
        lastWork = nullptr;
        try {
            line += work();
        } catch (...) {
            line += "; the unsaved map could not be kept";
        }
    }
    line += '\n';
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(1);
}

}  // namespace tessel
