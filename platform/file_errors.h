#pragma once
// The editor's file error numbers, from what the system reports.
#include <string>
#include <string_view>

namespace tessel {

// errno to the editor's code: not found 53, no permission 70, disk full 61,
// path not found 76, bad file name 64, too many files 67, device I/O 57, ...
int errorCodeForErrno(int systemError);

// Raises the error for what the file system reported about the file: a
// missing file is 53 "file not found", unless its folder is missing too (76
// "path not found"); the detail names the file, and for other errors what
// failed ("cannot be read") and the system's own words.
[[noreturn]] void raiseFileError(int systemError, const std::string& path, const char* failing = "cannot be read");

// A short upper-case text for a code, in the font's characters: 53 -> "FILE NOT FOUND".
std::string_view errorText(int code);

// "ERROR 53:FILE NOT FOUND": what a refused open or save shows in the message box.
std::string errorMessage(int code);

// "ERROR 53: FILE NOT FOUND": the same report on one line of a command-line
// program's standard error.
std::string errorLine(int code);

}  // namespace tessel
