#pragma once
#include <functional>
#include <string>

#include "ui/editor_parts.h"

namespace tessel {

void runMenu(EditorParts parts);  // until its close box is clicked
// Draws the menu over what it captures into banks.menuUnderImage, and takes
// its highlight (banks.menuBarImage) from the first entry's empty box.
void drawMenu(ImageBanks& banks);
void menuCommand(EditorParts parts, int entry);  // 0 "NEW MAP" .. 5 "EXIT EDITOR"

// Ctrl+S in the main loop: saves the level to its file, the same safe way and
// with the same error box as "SAVE MAP"; a level without a file gets the
// "SAVE MAP" dialog, as the menu entry gives it. Expects the cursor hidden.
void saveToLevelFile(ImageBanks& banks, LevelFiles& files, const Level& level, ViewOriginState origin);

// Opens a map file as "OPEN MAP" does, outside the menu (a file named on the
// command line): a refused file shows its error box and changes nothing.
// Expects the cursor hidden and leaves it so. False when it was refused.
bool openMapFile(EditorParts parts, const std::string& name);

// "EXIT EDITOR": back to the text screen with the farewell line, status 0,
// once mayLeave (the editor's leaving check, when it has one) agrees;
// otherwise it returns, and editing goes on.
void exitEditor(const std::function<bool()>& mayLeave);

}  // namespace tessel
