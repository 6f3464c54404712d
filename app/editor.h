#pragma once
// Start-up, the main loop and the fatal-error handler.
#include <string>

namespace tessel {

// Runs the editor on the installed backend until it ends; returns the exit
// status (128 + the signal when a termination signal ended it). mapToOpen,
// when given, is opened after the title box as "OPEN MAP" opens it.
int runEditor(const std::string& mapToOpen = {});

void startUp(const std::string& mapToOpen = {});
// The toolbar and the map view drawn, the pointer limits, the cursor shape and
// the palette set: after resetEditingState, the screen start-up shows under
// the title box.
void drawFirstScreen();
[[noreturn]] void runMainLoop();
void mainLoopPass();  // one pass (exposed so tests can step it)

// Shows "ERROR <code>:CANNOT CONTINUE", returns to the text screen, ends with status 1.
[[noreturn]] void fatalError(int code, const std::string& detail = {});

}  // namespace tessel
