#pragma once
// Start-up, the main loop and the fatal-error handler.
#include <string>

namespace tessel {

// Runs the editor on the installed backend until it ends; returns the exit status.
int runEditor();

void startUp();
[[noreturn]] void runMainLoop();
void mainLoopPass();  // one pass (exposed so tests can step it)

// Shows "ERROR <code>:CANNOT CONTINUE", returns to the text screen, ends with status 1.
[[noreturn]] void fatalError(int code);

// Where the picture sheet is found: the current directory, then beside the
// executable, then the installed data folder.
std::string findPictureSheet();

}  // namespace tessel
