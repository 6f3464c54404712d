#include "app/status_message.h"

#include <utility>

#include "platform/idle_tasks.h"

namespace tessel {

namespace {
constexpr const char* TaskName = "end the status message";
std::string shown;
}  // namespace

void sayOnStatusLine(std::string text, double seconds) {
    shown = std::move(text);
    // Its end wakes the editor, which then draws the line again.
    scheduleIdleTask(TaskName, seconds, [] { shown.clear(); });
}

const std::string& statusMessage() { return shown; }

void forgetStatusMessage() {
    shown.clear();
    cancelIdleTask(TaskName);
}

}  // namespace tessel
