#pragma once
// Counts how often a backend's wait wakes up, for the measuring scripts: an
// idle editor should hardly ever wake. When the environment names a file in
// TESSEL_WAKE_COUNTER, the count is kept in it as decimal text that another
// program can read at any time; it is written through a shared mapping, so
// counting costs no system call.
#include <cstddef>

namespace tessel {

class WakeCounter {
public:
    WakeCounter();
    ~WakeCounter();
    WakeCounter(const WakeCounter&) = delete;
    WakeCounter& operator=(const WakeCounter&) = delete;

    void count();
    long total() const { return total_; }

private:
    long total_ = 0;
    char* shared_ = nullptr;  // the mapped file, or nullptr when not asked for
};

}  // namespace tessel
