// The editor's error numbers for what the file system reports, and the short
// texts the message box shows for them. Every text uses only characters that
// the bitmap font has (A-Z, 0-9, blank and # . : ' / ? ( ) , - ; \ *), and every
// message fits the box's two lines of 24 characters.
#include "platform/file_errors.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

int errorCodeForErrno(int systemError) {
    switch (systemError) {
        case ENOENT: return error::FileNotFound;  // raiseFileError makes it 76 when the folder is missing
        case ENOTDIR: return error::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return error::PermissionDenied;  // a write-protected disk is "permission denied" too
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return error::DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return error::BadFileName;
        case EMFILE:
        case ENFILE: return error::TooManyFiles;
        case EIO: return error::DeviceIoError;
        case ENXIO:
        case ENODEV: return error::DeviceUnavailable;
        case ETXTBSY:
        case EBUSY: return error::FileAlreadyOpen;
        case ENOMEM: return error::OutOfMemory;
#ifdef ENOMEDIUM
        case ENOMEDIUM: return error::DiskNotReady;
#endif
#ifdef EMEDIUMTYPE
        case EMEDIUMTYPE: return error::DiskMediaError;
#endif
        default: return error::PathFileAccessError;  // a directory where a file was meant, a loop of links, ...
    }
}

namespace {

struct CodeText {
    int code;
    std::string_view text;
};

constexpr CodeText codeTexts[] = {
    {error::IllegalFunctionCall, "ILLEGAL FUNCTION CALL"},
    {error::Overflow, "OVERFLOW"},
    {error::OutOfMemory, "OUT OF MEMORY"},
    {error::SubscriptOutOfRange, "SUBSCRIPT OUT OF RANGE"},
    {error::DivisionByZero, "DIVISION BY ZERO"},
    {error::TypeMismatch, "TYPE MISMATCH"},
    {error::OutOfStringSpace, "OUT OF STRING SPACE"},
    {error::BadFileNameOrNumber, "BAD FILE NAME OR NUMBER"},
    {error::FileNotFound, "FILE NOT FOUND"},
    {error::BadFileMode, "BAD FILE MODE"},
    {error::FileAlreadyOpen, "FILE ALREADY OPEN"},
    {error::DeviceIoError, "DEVICE I/O ERROR"},
    {error::DiskFull, "DISK FULL"},
    {error::InputPastEnd, "INPUT PAST END OF FILE"},
    {error::BadFileName, "BAD FILE NAME"},
    {error::TooManyFiles, "TOO MANY FILES"},
    {error::DeviceUnavailable, "DEVICE UNAVAILABLE"},
    {error::PermissionDenied, "PERMISSION DENIED"},
    {error::DiskNotReady, "DISK NOT READY"},
    {error::DiskMediaError, "DISK-MEDIA ERROR"},
    {error::PathFileAccessError, "PATH/FILE ACCESS ERROR"},
    {error::PathNotFound, "PATH NOT FOUND"},
};

constexpr std::size_t boxLine = 24;  // characters per line of the message box

}  // namespace

void raiseFileError(int systemError, const std::string& path, const char* failing) {
    int code = errorCodeForErrno(systemError);
    if (systemError == ENOENT) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) code = error::PathNotFound;
    }
    if (code == error::FileNotFound) raiseError(code, path + ": file not found");
    if (code == error::PathNotFound) raiseError(code, path + ": path not found");
    raiseError(code, path + ": " + failing + " (" + std::strerror(systemError) + ")");
}

std::string_view errorText(int code) {
    for (const CodeText& entry : codeTexts)
        if (entry.code == code) return entry.text;
    return "UNKNOWN ERROR";
}

std::string errorMessage(int code) {
    std::string message = "ERROR " + std::to_string(code) + ":" + std::string(errorText(code));
    // The box breaks lines every 24 characters; pad at the last blank that
    // fits so no word is cut in two.
    if (message.size() > boxLine) {
        const std::size_t blank = message.rfind(' ', boxLine);
        if (blank != std::string::npos && blank < boxLine && message.size() - (blank + 1) <= boxLine)
            message.replace(blank, 1, boxLine - blank, ' ');
    }
    return message;
}

std::string errorLine(int code) { return "ERROR " + std::to_string(code) + ": " + std::string(errorText(code)); }

}  // namespace tessel
