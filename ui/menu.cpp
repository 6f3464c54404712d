// The main menu: a panel titled "OPTIONS" with six entries and a close box.
// It stays open and keeps running commands until the close box is clicked.
#include "ui/menu.h"

#include <functional>
#include <string>
#include <utility>

#include "map/level.h"
#include "map/level_history.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "platform/file_errors.h"
#include "platform/image_bank.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "sheet/image_banks.h"
#include "ui/dialog_pass.h"
#include "ui/editor_parts.h"
#include "ui/message_box.h"
#include "ui/panel.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/text_entry.h"
#include "ui/toolbar.h"

namespace tessel {

namespace {

const std::string Cancelled = "\x1b";
const std::string Escape = "\x1b";
const std::string CursorMark = "\xB3";

struct EntryText {
    int x;
    int y;
    const char* text;
};

constexpr EntryText Title = {124, 55, "OPTIONS"};
constexpr EntryText Entries[] = {
    {124, 75, "NEW MAP"},     {120, 92, "OPEN MAP"},     {120, 109, "SAVE MAP"},
    {112, 126, "FIRST TEXT"}, {108, 143, "SECOND TEXT"}, {108, 160, "EXIT EDITOR"},
};

// The text entry dialog's area, saved by every command and put back by those
// that do not redraw the whole screen.
constexpr int DialogLeft = 56;
constexpr int DialogTop = 80;

void storeClickSpot(PointerState& pointer) { pointer.clickSpot = {pointer.MouseState.x, pointer.MouseState.y}; }

void waitForLeftRelease(PointerState& pointer) {
    while (pointer.MouseState.left != 0) pointer.MouseState = mousePoll();
}

void waitForRightRelease(PointerState& pointer) {
    while (pointer.MouseState.right != 0) pointer.MouseState = mousePoll();
}

bool onCloseBox(const MouseReading& m) { return MenuCloseBand.holds(m.x, m.y); }
bool onEntries(const MouseReading& m) { return MenuEntryBands.holds(m.x, m.y); }

// Where a command runs: in the open menu, which it draws again after a
// message box, or straight from the main loop.
enum class Caller { Menu, MainLoop };

// A file the map-file routines refused leaves everything as it was: the
// dialog goes, the box says why, its map redraw wipes the menu, and the menu
// comes back over the unchanged map view.
void reportFileError(ImageBanks& banks, const Level& level, ViewOriginState origin, const ServiceError& error,
                     const ImageBank& dialogArea, Caller caller) {
    putBlock(DialogLeft, DialogTop, dialogArea, 0, PutMode::Overwrite);
    messageBox(banks, level, origin, errorMessage(error.code));
    mouseHide();  // the box shows the cursor; the caller's pass hides it
    if (caller == Caller::Menu) drawMenu(banks);
}

// The close box pressed (by a click, or by Escape): it shows pressed for one
// page copy, then the picture under the menu comes back, after one clock tick.
void closeMenu(const ImageBanks& banks, PointerState& pointer, bool clicked) {
    const double t = secondsNow();
    putBlock(202, 52, banks.buttonDownImage, 0, PutMode::Xor);
    showPageWithCursor();
    if (clicked) {
        storeClickSpot(pointer);
        waitForLeftRelease(pointer);
        mouseMoveTo(pointer.clickSpot.x, pointer.clickSpot.y);
        pointer.MouseState.x = pointer.clickSpot.x;
        pointer.MouseState.y = pointer.clickSpot.y;
    }
    // The main loop's next page copy shows the restored picture.
    putBlock(96, 48, banks.menuUnderImage, 0, PutMode::Overwrite);
    waitForClockTick(t);
}

void newMap(EditorParts parts) {
    parts.level = Level{};
    parts.files.hasNoFile(parts.level);
    parts.ViewOrigin = {};
    parts.toolbar = {};
    drawToolbar(parts.banks, parts.toolbar, parts.level);
    drawMapView(parts.banks, parts.level, parts.ViewOrigin);
    drawMenu(parts.banks);
}

// A newly opened level is shown from its top left with the start-up selection.
void showOpenedMap(EditorParts parts) {
    parts.ViewOrigin = {0, 0};
    parts.toolbar = {};
    drawToolbar(parts.banks, parts.toolbar, parts.level);
    drawMapView(parts.banks, parts.level, parts.ViewOrigin);
}

void openMap(EditorParts parts, const ImageBank& dialogArea) {
    EntryHelp help = EntryHelp::forFileNames();
    const std::string name = textEntry(parts.banks, "OPEN FILE:" + CursorMark, 40, "", EntryKind::FileName, &help);
    if (name.empty() || name == Cancelled) {
        putBlock(DialogLeft, DialogTop, dialogArea, 0, PutMode::Overwrite);
        return;
    }
    try {
        loadMap(parts.files, parts.level, name);  // checks the whole file before it replaces the level
    } catch (const ServiceError& error) {
        reportFileError(parts.banks, parts.level, parts.ViewOrigin, error, dialogArea, Caller::Menu);
        return;
    }
    showOpenedMap(parts);
    drawMenu(parts.banks);
}

void saveMapAs(ImageBanks& banks, LevelFiles& files, const Level& level, ViewOriginState origin,
               const ImageBank& dialogArea, Caller caller) {
    EntryHelp help = EntryHelp::forFileNames();
    const std::string name = textEntry(banks, "SAVE FILE:" + CursorMark, 40, "", EntryKind::FileName, &help);
    if (!name.empty() && name != Cancelled) {
        try {
            saveMap(files, level, name);
        } catch (const ServiceError& error) {
            reportFileError(banks, level, origin, error, dialogArea, caller);
            return;
        }
    }
    putBlock(DialogLeft, DialogTop, dialogArea, 0, PutMode::Overwrite);
}

// What a command saves over: the text entry dialog's area.
ImageBank dialogAreaNow() {
    ImageBank dialogArea(1, 208 * 56);
    captureBlock(DialogLeft, DialogTop, 263, 135, dialogArea, 0);
    return dialogArea;
}

void editText(const ImageBanks& banks, std::string& text, const std::string& prompt, const ImageBank& dialogArea) {
    EntryHelp help = EntryHelp::forLevelText(text);
    const std::string typed =
        textEntry(banks, prompt + CursorMark, LongestLevelText, text, EntryKind::LevelText, &help);
    if (typed != Cancelled) text = typed;  // an empty confirmation empties the text
    putBlock(DialogLeft, DialogTop, dialogArea, 0, PutMode::Overwrite);
}

}  // namespace

void drawMenu(ImageBanks& banks) {
    captureBlock(96, 48, 223, 175, banks.menuUnderImage, 0);
    drawPanel(banks, 12, 6, 27, 21);
    drawBox(MenuCloseBox.left, MenuCloseBox.top, MenuCloseBox.right, MenuCloseBox.bottom, 8);
    putBlock(207, 56, banks.buttonIcons, 2, PutMode::Xor);
    for (int i = 0; i < MenuEntries; ++i) {
        const PixelBox box = menuEntryBox(i);
        drawBox(box.left, box.top, box.right, box.bottom, 8);
    }
    const PixelBox firstEntry = menuEntryBox(0);
    captureBlock(firstEntry.left, firstEntry.top, firstEntry.right, firstEntry.bottom, banks.menuBarImage, 0);
    drawText(banks, Title.x, Title.y, Title.text);
    for (const EntryText& entry : Entries) drawText(banks, entry.x, entry.y, entry.text);
}

void menuCommand(EditorParts parts, int entry) {
    const ImageBank dialogArea = dialogAreaNow();
    // Each command is one step of the level's history; one that changed
    // nothing (cancelled, refused, saved) leaves none.
    const LevelStep step(parts.history, parts.level);
    switch (entry) {
        case 0: newMap(parts); break;
        case 1: openMap(parts, dialogArea); break;
        case 2: saveMapAs(parts.banks, parts.files, parts.level, parts.ViewOrigin, dialogArea, Caller::Menu); break;
        case 3: editText(parts.banks, parts.level.firstText, "FRST TEXT:", dialogArea); break;
        case 4: editText(parts.banks, parts.level.secondText, "SCND TEXT:", dialogArea); break;
        case 5:
            exitEditor(parts.leavingCheck);
            // Asked, the user stays: the box's map redraw wiped the menu.
            mouseHide();
            drawMenu(parts.banks);
            break;
        default: break;
    }
}

void saveToLevelFile(ImageBanks& banks, LevelFiles& files, const Level& level, ViewOriginState origin) {
    if (files.fileName().empty()) {
        saveMapAs(banks, files, level, origin, dialogAreaNow(), Caller::MainLoop);
        return;
    }
    try {
        saveMap(files, level, files.fileName());
    } catch (const ServiceError& error) {
        messageBox(banks, level, origin, errorMessage(error.code));
        mouseHide();  // the box shows the cursor; the main loop's pass hides it
    }
}

bool openMapFile(EditorParts parts, const std::string& name) {
    try {
        loadMap(parts.files, parts.level, name);
    } catch (const ServiceError& error) {
        messageBox(parts.banks, parts.level, parts.ViewOrigin, errorMessage(error.code));
        mouseHide();
        return false;
    }
    showOpenedMap(parts);
    return true;
}

void exitEditor(const std::function<bool()>& mayLeave) {
    if (mayLeave && !mayLeave()) return;
    enterTextMode();
    // There is no web address to give, so the sentence stands alone.
    printLine("FOR MORE FUN VISIT MY OWN PAGE");
    endProgram(0);
}

void runMenu(EditorParts parts) {
    PointerState& pointer = parts.pointer;
    storeClickSpot(pointer);
    waitForLeftRelease(pointer);
    mouseMoveTo(pointer.clickSpot.x, pointer.clickSpot.y);
    drawMenu(parts.banks);
    mouseShow();

    for (;;) {
        pointer.MouseState = mousePoll();
        mouseHide();

        if (pointer.MouseState.left != 0 && onCloseBox(pointer.MouseState)) {
            closeMenu(parts.banks, pointer, true);
            return;
        }

        if (pointer.MouseState.left != 0 && onEntries(pointer.MouseState)) {
            const double t = secondsNow();
            const int row = menuEntryAt(pointer.MouseState.y);
            // The highlight reaches the visible page only: it is taken off the
            // drawing page again right after the copy.
            putBlock(menuEntryBox(row).left, menuEntryBox(row).top, parts.banks.menuBarImage, 0, PutMode::Xor);
            showPageWithCursor();
            storeClickSpot(pointer);
            putBlock(menuEntryBox(row).left, menuEntryBox(row).top, parts.banks.menuBarImage, 0, PutMode::Xor);
            waitForLeftRelease(pointer);
            mouseMoveTo(pointer.clickSpot.x, pointer.clickSpot.y);
            waitForClockTick(t);
            menuCommand(parts, menuEntryAt(pointer.clickSpot.y));
        }

        if (pointer.MouseState.right != 0) {
            pointer.customCursor = static_cast<std::int16_t>(1 - pointer.customCursor);
            if (pointer.customCursor == 1) {
                mouseSetCursor(7, 7, 0);
            } else {
                storeClickSpot(pointer);
                mouseReset();  // brings back the driver's own arrow
                mouseMoveTo(pointer.clickSpot.x, pointer.clickSpot.y);
            }
            waitForRightRelease(pointer);
        }

        // Escape closes the menu as its close box does; other keys mean
        // nothing here.
        if (pollKey() == Escape) {
            closeMenu(parts.banks, pointer, false);
            return;
        }

        mouseShow();
        showPage();
    }
}

}  // namespace tessel
