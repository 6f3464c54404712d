/*
 * Counts wakes in memory and, when a file could be mapped, mirrors the total there as fixed-width
 * text.
 */
#include "platform/wake_counter.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tessel {

namespace {
// The terminating zero of snprintf takes the 24th byte.
constexpr std::size_t CounterBytes = 24;  // 22 digits and a newline fit any long
}  // namespace

WakeCounter::WakeCounter() {
    const char* path = std::getenv("TESSEL_WAKE_COUNTER");
    if (!path || !*path) return;
    const int fd = ::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path);
        return;
    }
    // The file was just emptied; writing to a mapping beyond its end would raise SIGBUS, so it is
    // lengthened first.
    if (::ftruncate(fd, CounterBytes) == 0) {
        void* map = ::mmap(nullptr, CounterBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        // The mapping outlives the descriptor closed below.
        if (map != MAP_FAILED) shared_ = static_cast<char*>(map);
    }
    ::close(fd);
    if (shared_) std::snprintf(shared_, CounterBytes, "%22ld\n", total_);
}

WakeCounter::~WakeCounter() {
    if (shared_) ::munmap(shared_, CounterBytes);
}

void WakeCounter::count() {
    ++total_;
    if (shared_) std::snprintf(shared_, CounterBytes, "%22ld\n", total_);
}

}  // namespace tessel
