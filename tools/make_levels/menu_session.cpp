/*
 * Scripts mouse clicks and typing for a headless machine, then lets the editor's menu run on that
 * script. All input has to be queued before runMenu starts, with the click on the close box last.
 * The texts and the file can be checked after runMenu returns.
 */
#include "tools/make_levels/menu_session.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "map/editor_level.h"
#include "map/level.h"
#include "ui/menu.h"

namespace tessel::levels {

namespace {

// Mouse positions (x in half pixels) of the menu's entries and close box.
constexpr int EntryX = 300;
// Entries are 17 rows apart; 109 falls in the third one, whose box spans rows 104 to 121.
constexpr int SaveMapY = 109;
constexpr int FirstTextY = 126;
constexpr int SecondTextY = 143;
constexpr int CloseX = 420, CloseY = 60;

void typeInto(HeadlessBackend& machine, int entryY, const std::string& text) {
    machine.wait(0.1).click(EntryX, entryY);
    machine.wait(0.3).typeText(text).key("\r");
}

bool isFile(const std::string& name) {
    // The error_code overload turns a failed lookup into false instead of an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(name, ignored);
}

}  // namespace

void typeTextsAndSave(Editor& editor, HeadlessBackend& machine, const LevelArt& art) {
    typeInto(machine, FirstTextY, art.firstText);
    typeInto(machine, SecondTextY, art.secondText);
    typeInto(machine, SaveMapY, art.fileName);
    machine.wait(0.3).click(CloseX, CloseY);
    runMenu(editor.parts());
    if (editorLevel().firstText != art.firstText || editorLevel().secondText != art.secondText)
        throw std::runtime_error(art.fileName + ": the texts came out as \"" + editorLevel().firstText + "\" and \"" +
                                 editorLevel().secondText + "\" (upper case, at most 20 characters)");
    if (!isFile(art.fileName)) throw std::runtime_error(art.fileName + ": \"SAVE MAP\" did not write it");
}

}  // namespace tessel::levels
