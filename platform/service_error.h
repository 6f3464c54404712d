#pragma once
// Errors raised by the machine services. Every one of them ends up in the
// editor's single fatal-error handler unless a caller (the map-file commands)
// deliberately catches it to report and carry on.
#include <string>

namespace tessel {

struct ServiceError {
    int code;            // the editor's error number: 5 illegal argument, 53 file not found, ...
    std::string detail;  // optional human-readable context (file name, byte offset)
};

[[noreturn]] void raiseError(int code, std::string detail = {});

// Thrown to leave the program: the real main() returns its status, tests catch it.
struct ProgramExit {
    int status;
};

[[noreturn]] void endProgram(int status);

}  // namespace tessel

namespace tessel {

// Thrown by the input services when the user closes the window; the editor
// treats it exactly like its "EXIT EDITOR" command.
struct CloseRequested {};

}  // namespace tessel
