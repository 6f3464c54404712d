// The editor's error numbers for what the file system reports, and the short
// texts the message box shows for them. Every text uses only characters that
// the bitmap font has (A-Z, 0-9, blank and # . : ' / ? ( ) , - ; \ *), and every
// message fits the box's two lines of 24 characters.
#include "platform/file_errors.h"

#include <cerrno>
#include <cstddef>

namespace tessel {

int errorCodeForErrno(int systemError) {
    switch (systemError) {
        case ENOENT: return 53;  // the caller turns this into 76 when the folder is missing
        case ENOTDIR: return 76;
        case EACCES:
        case EPERM:
        case EROFS: return 70;  // a write-protected disk is "permission denied" too
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return 61;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return 64;
        case EMFILE:
        case ENFILE: return 67;
        case EIO: return 57;
        case ENXIO:
        case ENODEV: return 68;
        case ETXTBSY:
        case EBUSY: return 55;
        case ENOMEM: return 7;
#ifdef ENOMEDIUM
        case ENOMEDIUM: return 71;
#endif
#ifdef EMEDIUMTYPE
        case EMEDIUMTYPE: return 72;
#endif
        default: return 75;  // a directory where a file was meant, a loop of links, ...
    }
}

namespace {

struct CodeText {
    int code;
    std::string_view text;
};

constexpr CodeText codeTexts[] = {
    {5, "ILLEGAL FUNCTION CALL"},
    {6, "OVERFLOW"},
    {7, "OUT OF MEMORY"},
    {9, "SUBSCRIPT OUT OF RANGE"},
    {11, "DIVISION BY ZERO"},
    {13, "TYPE MISMATCH"},
    {14, "OUT OF STRING SPACE"},
    {52, "BAD FILE NAME OR NUMBER"},
    {53, "FILE NOT FOUND"},
    {54, "BAD FILE MODE"},
    {55, "FILE ALREADY OPEN"},
    {57, "DEVICE I/O ERROR"},
    {61, "DISK FULL"},
    {62, "INPUT PAST END OF FILE"},
    {64, "BAD FILE NAME"},
    {67, "TOO MANY FILES"},
    {68, "DEVICE UNAVAILABLE"},
    {70, "PERMISSION DENIED"},
    {71, "DISK NOT READY"},
    {72, "DISK-MEDIA ERROR"},
    {75, "PATH/FILE ACCESS ERROR"},
    {76, "PATH NOT FOUND"},
};

constexpr std::size_t boxLine = 24;  // characters per line of the message box

}  // namespace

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
