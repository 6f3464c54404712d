/*
 * Opens the path once and makes every check on the open descriptor, so what was checked is what
 * gets read. The length from fstat only sizes the first buffer; the read loop goes on until end of
 * file or the cap, growing the buffer when it fills.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/error_codes.h"
#include "platform/file_descriptor.h"
#include "platform/file_errors.h"
#include "platform/service_error.h"

namespace tessel {

std::string readWholeFile(const std::string& path, std::size_t limit, BeyondLimit beyond) {
    // Non-blocking, so that a named pipe cannot hang the editor before it is refused.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) raiseFileError(errno, path);
    struct stat info;
    if (::fstat(file.get(), &info) != 0) raiseFileError(errno, path);
    if (S_ISDIR(info.st_mode)) raiseFileError(EISDIR, path);
    if (!S_ISREG(info.st_mode)) raiseError(error::PathFileAccessError, path + ": not a file");
    const bool refuseLonger = beyond == BeyondLimit::Refused;
    const auto size = static_cast<unsigned long long>(info.st_size);
    if (refuseLonger && size > limit) raiseError(error::OutOfMemory, path + ": too large");

    // One byte more than the file claims, to see it grow while it is read.
    const std::size_t wanted = refuseLonger ? limit + 1 : limit;
    // A file of 100 bytes under a limit of 1000 gets 101: the first read can fill 100 and the next
    // returns 0, so the end is seen without growing the buffer.
    std::string bytes(static_cast<std::size_t>(std::min<unsigned long long>(size + 1, wanted)), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() >= wanted) break;
            bytes.resize(std::min(bytes.size() * 2, wanted));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            // A signal came before any byte was read; filled is unchanged, so the same read is
            // simply repeated.
            if (errno == EINTR) continue;
            raiseFileError(errno, path);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // Only Refused can get here with more than limit bytes, as its buffer may reach limit + 1. It
    // catches a file that grew after fstat.
    if (filled > limit) raiseError(error::OutOfMemory, path + ": too large");
    bytes.resize(filled);
    return bytes;
}

}  // namespace tessel
