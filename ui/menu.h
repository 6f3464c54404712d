#pragma once

namespace tessel {

void runMenu();            // until its close box is clicked
void drawMenu();
void menuCommand(int entry);  // 0 "NEW MAP" .. 5 "EXIT EDITOR"

// "EXIT EDITOR": back to the text screen with the farewell line, status 0.
[[noreturn]] void exitEditor();

}  // namespace tessel
