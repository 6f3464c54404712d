/*
 * Queues a whole visit to the menu on the headless machine, then runs the menu once to play it.
 * The closing click must come last in the queue, as it is what lets runMenu return; the results
 * are checked only after that.
 */
#include "programs/make_levels/menu_session.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "map/level.h"
#include "ui/menu.h"
#include "ui/screen_positions.h"

namespace tessel::levels {

namespace {

// The menu's entries.
constexpr int SaveMap = 2;
constexpr int FirstText = 3;
constexpr int SecondText = 4;

void typeInto(HeadlessBackend& machine, int entry, const std::string& text) {
    machine.wait(0.1).click(menuEntryPoint(entry));
    machine.wait(0.3).typeText(text).key("\r");
}

// With the error_code overload a file system error reads as false instead of throwing, so the
// caller reports it as a file not written.
bool isFile(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(name, ignored);
}

}  // namespace

void typeTextsAndSave(Editor& editor, HeadlessBackend& machine, const LevelArt& art) {
    typeInto(machine, FirstText, art.firstText);
    typeInto(machine, SecondText, art.secondText);
    // Saving comes after both texts, so that they are in the level when it is written.
    typeInto(machine, SaveMap, art.fileName);
    machine.wait(0.3).click(MenuClosePoint);
    runMenu(editor.parts());
    if (editor.level.firstText != art.firstText || editor.level.secondText != art.secondText)
        throw std::runtime_error(art.fileName + ": the texts came out as \"" + editor.level.firstText + "\" and \"" +
                                 editor.level.secondText + "\" (upper case, at most 20 characters)");
    if (!isFile(art.fileName)) throw std::runtime_error(art.fileName + ": \"SAVE MAP\" did not write it");
}

}  // namespace tessel::levels
