#include "platform/termination_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/file_lock.h"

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
    char failedLine[4096 + 256];  // said when the copy could not be written after all
    char bytes[16384];            // a map file is about 3 kB, at most 4 kB with full texts
    std::size_t lineLength;
    std::size_t failedLineLength;
    std::size_t byteCount;
    int fd;  // the temporary file, open and held; -1: only the line is said
};

LastResort copies[2];
std::atomic<int> current{-1};
// Set while the handler writes: the editor then leaves both copies alone (a
// signal may be taken on another of the process's threads).
std::atomic<bool> handlerWriting{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handler may only use lock-free atomics");

// The temporary file the editor made for the handler in one folder.
struct SignalFile {
    std::string folder;
    std::string name;
    int fd = -1;
};

SignalFile signalFile;
int retiredFd = -1;  // the one before, closed once no copy names it

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Async-signal-safe: lseek, write, ftruncate, fsync, fstat, lstat, rename.
// The file is only ever reached through its descriptor, so a link planted
// at its name is never followed; and it is renamed only while the name
// still stands for it.
bool writeCopy(const LastResort& copy) {
    if (copy.fd < 0) return false;
    if (::lseek(copy.fd, 0, SEEK_SET) != 0 || !writeAll(copy.fd, copy.bytes, copy.byteCount) ||
        ::ftruncate(copy.fd, static_cast<off_t>(copy.byteCount)) != 0 || ::fsync(copy.fd) != 0)
        return false;
    struct stat open, named;
    if (::fstat(copy.fd, &open) != 0 || ::lstat(copy.temporary, &named) != 0 || open.st_dev != named.st_dev ||
        open.st_ino != named.st_ino)
        return false;
    return ::rename(copy.temporary, copy.path) == 0;
}

[[noreturn]] void endByTheHandler(int signal) {
    handlerWriting = true;
    const int which = current.load();
    if (which >= 0) {
        const LastResort& copy = copies[which];
        if (copy.fd < 0 || writeCopy(copy))
            writeAll(STDERR_FILENO, copy.line, copy.lineLength);
        else
            writeAll(STDERR_FILENO, copy.failedLine, copy.failedLineLength);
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

void closeSignalFile(SignalFile& file) {
    if (file.fd < 0) return;
    if (identityAt(file.name) == identityOf(file.fd)) ::unlink(file.name.c_str());
    ::close(file.fd);
    file = SignalFile{};
}

// The handler's temporary file in a folder ("" for the working folder), made
// exclusively and never through a link; -1 when none can be made.
int signalFileIn(const std::string& folder) {
    if (signalFile.fd >= 0 && signalFile.folder == folder && identityAt(signalFile.name) == identityOf(signalFile.fd))
        return signalFile.fd;
    SignalFile made;
    made.folder = folder;
    made.name = folder + ".tessel-save-signal-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 2 && made.fd < 0; ++attempt) {
        made.fd = ::open(made.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (made.fd >= 0 || errno != EEXIST || attempt > 0) break;
        // Left by an earlier editor of this number, or planted: the name
        // goes (a link itself, never what it points to), unless a running
        // editor holds the file.
        if (heldByAnother(made.name) || ::unlink(made.name.c_str()) != 0) break;
    }
    if (made.fd < 0) return -1;
    holdFile(made.fd);
    // The current copy still names the old file until the new one is current.
    if (signalFile.fd >= 0) {
        if (identityAt(signalFile.name) == identityOf(signalFile.fd)) ::unlink(signalFile.name.c_str());
        if (retiredFd >= 0) ::close(retiredFd);
        retiredFd = signalFile.fd;
    }
    signalFile = made;
    return made.fd;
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
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {}
}

void blockTerminationSignalsHere() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGALRM}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
}

bool prepareLastResort(const std::string& path, std::string_view bytes, std::string_view line) {
    if (handlerWriting) return true;
    const int which = current.load() == 0 ? 1 : 0;
    LastResort& copy = copies[which];
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string failed = "tessel: the unsaved map could not be kept in " + path + "\n";
    if (!copyInto(copy.path, sizeof copy.path, path) ||
        !copyInto(copy.temporary, sizeof copy.temporary,
                  folder + ".tessel-save-signal-" + std::to_string(::getpid())) ||
        !copyInto(copy.line, sizeof copy.line, line) || !copyInto(copy.failedLine, sizeof copy.failedLine, failed) ||
        bytes.size() > sizeof copy.bytes)
        return false;
    copy.fd = signalFileIn(folder);
    if (copy.fd < 0) return false;
    std::memcpy(copy.bytes, bytes.data(), bytes.size());
    copy.byteCount = bytes.size();
    copy.lineLength = line.size();
    copy.failedLineLength = failed.size();
    current.store(which);
    if (retiredFd >= 0 && !handlerWriting) {
        ::close(retiredFd);
        retiredFd = -1;
    }
    return true;
}

void prepareLastResortLine(std::string_view line) {
    if (handlerWriting) return;
    const int which = current.load() == 0 ? 1 : 0;
    LastResort& copy = copies[which];
    if (!copyInto(copy.line, sizeof copy.line, line)) return;
    copy.lineLength = line.size();
    copy.fd = -1;
    copy.byteCount = 0;
    current.store(which);
}

void clearLastResort() {
    if (handlerWriting) return;
    current.store(-1);
    // The handler marks itself before it looks at the copies: seen unmarked
    // here, it will find none, so its file may go.
    if (!handlerWriting) closeSignalFile(signalFile);
}

}  // namespace tessel
