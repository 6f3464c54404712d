#include "platform/termination_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

namespace tessel {

namespace {

volatile std::sig_atomic_t noted = 0;
// The handler writes a byte here, so that a wait that sleeps on it (rather
// than looking at the flag) wakes: read end, write end; both non-blocking.
int wakePipe[2] = {-1, -1};

// Two prepared copies: the editor fills the one the handler is not looking
// at, then makes it the current one with a single atomic store.
struct LastResort {
    char path[4096];
    char temporary[4096 + 64];
    char line[4096 + 256];
    char bytes[16384];  // a map file is about 3 kB, at most 4 kB with full texts
    std::size_t lineLength;
    std::size_t byteCount;
};

LastResort copies[2];
std::atomic<int> current{-1};
// Set while the handler writes: the editor then leaves both copies alone (a
// signal may be taken on another of the process's threads).
std::atomic<bool> handlerWriting{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handler may only use lock-free atomics");

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Async-signal-safe: open, write, fsync, close, rename, unlink, signal, raise.
[[noreturn]] void endByTheHandler(int signal) {
    handlerWriting = true;
    const int which = current.load();
    if (which >= 0) {
        const LastResort& copy = copies[which];
        const int fd = ::open(copy.temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeAll(fd, copy.bytes, copy.byteCount);
            const bool flushed = ::fsync(fd) == 0;
            ::close(fd);
            if (!flushed || ::rename(copy.temporary, copy.path) != 0) ::unlink(copy.temporary);
        }
        writeAll(STDERR_FILENO, copy.line, copy.lineLength);
    }
    std::signal(signal, SIG_DFL);
    // Inside its own handler the signal is held back; let it through.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    ::_exit(128 + signal);
}

// Async-signal-safe: write, and errno is left as the interrupted code had it.
void wakeTheWait() {
    const int savedErrno = errno;
    const char byte = 1;
    if (wakePipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);  // a full pipe wakes already
    }
    errno = savedErrno;
}

extern "C" void noteTermination(int signal) {
    if (noted != 0) endByTheHandler(noted);  // asked twice: no more waiting
    noted = signal;
    wakeTheWait();
    ::alarm(LastResortSeconds);
}

extern "C" void orderlyEndTooLate(int) {
    if (noted != 0) endByTheHandler(noted);
}

bool copyInto(char* target, std::size_t room, std::string_view text) {
    if (text.size() >= room) return false;
    std::memcpy(target, text.data(), text.size());
    target[text.size()] = '\0';
    return true;
}

}  // namespace

void installTerminationSignals() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
    action.sa_handler = orderlyEndTooLate;
    sigaction(SIGALRM, &action, nullptr);
}

int terminationSignal() { return noted; }

int terminationWakeDescriptor() { return wakePipe[0]; }

void throwIfTerminationRequested() {
    // The alarm stays set: should the orderly end itself hang (closing a
    // window on a display server that hangs), the handler still ends it.
    if (const int signal = noted; signal != 0) throw TerminationRequested{signal};
}

void clearTerminationRequest() {
    ::alarm(0);
    noted = 0;
    char bytes[16];
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

void prepareLastResort(const std::string& path, std::string_view bytes, std::string_view line) {
    if (handlerWriting) return;
    const int which = current.load() == 0 ? 1 : 0;
    LastResort& copy = copies[which];
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string temporary = folder + ".tessel-save-signal-" + std::to_string(::getpid());
    if (!copyInto(copy.path, sizeof copy.path, path) || !copyInto(copy.temporary, sizeof copy.temporary, temporary) ||
        !copyInto(copy.line, sizeof copy.line, line) || bytes.size() > sizeof copy.bytes) {
        clearLastResort();
        return;
    }
    std::memcpy(copy.bytes, bytes.data(), bytes.size());
    copy.byteCount = bytes.size();
    copy.lineLength = line.size();
    current.store(which);
}

void clearLastResort() {
    if (!handlerWriting) current.store(-1);
}

}  // namespace tessel
