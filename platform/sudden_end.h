#pragma once
// An end that cannot wait: the display connection is gone, so no window may
// be touched again, not even to close it. The editor does its last work
// (keeping the unsaved map), writes one line on standard error and ends at
// once with status 1, running no destructors.
#include <functional>
#include <string>
#include <string_view>

namespace tessel {

// The last work; what it returns is added to the standard-error line
// ("; unsaved map kept in ..."). Set by the editor at start.
void setLastWork(std::function<std::string()> work);

[[noreturn]] void endSuddenly(std::string_view reason);

}  // namespace tessel
