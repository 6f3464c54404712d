#include "programs/sheet_preview/preview_screens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/drag_trail.h"
#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "mapfile/map_file.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "programs/png/page_png.h"
#include "sheet/image_banks.h"
#include "sheet/palette.h"
#include "sheet/sheet_loading.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/screen_positions.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel::preview {

namespace {

constexpr int Scale = 3;
constexpr int DrawingPage = 0;
constexpr int VisiblePage = 1;

// Toolbar slots clicked to set the palette up for each screen.
constexpr int ClearSlot = 0;
constexpr int ScrollBackSlot = 1;
constexpr int ScrollOnSlot = 11;
constexpr int LeftButton = -1;

HeadlessBackend* Machine = nullptr;
std::filesystem::path Folder;
std::string SheetPath;

// One page through the colours on show, each pixel a Scale x Scale square.
void writePage(int page, const std::string& name) {
    const std::string path = (Folder / name).string();
    if (!png::writePage(page, path, Scale)) throw std::runtime_error("cannot write " + path);
    std::printf("%s\n", path.c_str());
}

// A dialog waits for the user, so its picture is taken by the script that
// plays the user, from inside the dialog's own polling.
struct Snapshot {
    int page;
    std::string name;
    bool taken = false;
};

std::function<void()> take(Snapshot& shot) {
    return [&shot] {
        writePage(shot.page, shot.name);
        shot.taken = true;
    };
}

void requireTaken(const Snapshot& shot) {
    if (!shot.taken) throw std::runtime_error(shot.name + ": the dialog closed before its picture was taken");
}

void clickToolbar(Editor& editor, int slot, int times = 1) {
    for (int i = 0; i < times; ++i) toolbarAction(editor.banks, editor.toolbar, editor.level, slot, LeftButton);
}

// The sample map, one character a view cell, entered the way a user would:
// 'a', 'b' and 'c' are right clicks with wall style 0, 15 and 30, which join
// walls of their own style only; the characters of PieceKeys are left clicks
// with that palette piece. 't' and 'H' place the two double pieces, whose
// other half ('T', 'h') comes with them; 'R', 'L', 'E' and 'k' are the
// further marker forms of OtherMarkerForms. The lower rows are the inner rows,
// where pieces 3..8, marker A and the double pieces may stand. The view's
// left columns show the map's last two, so walls run across the seam.
constexpr ViewOriginState SampleOrigin{-2, 2};
constexpr std::array<std::string_view, ViewRows> SampleMap = {
    "aaaaaaaa..bbbbbbbb", "a.9.x.ka..b.y.z..b", "a.M.Q.1aaab.bbb.*b", "a.34.56a..b.b.b.cc", "a.78...a..bbbbb.c.",
    "aaa.aaaa....b.b.cc", "..a.aaa.cccccccccc", "a.a.aaa.c.......c.", "a.a.....c.tT.K.chH", "a.a.SRLEc.cccccc..",
};

struct PieceKey {
    char key;
    int piece;
};
constexpr PieceKey PieceKeys[] = {
    {'3', 3},  {'4', 4},  {'5', 5},  {'6', 6},  {'7', 7},  {'8', 8},  {'9', 9},  {'x', 10},
    {'y', 56}, {'z', 57}, {'M', 58}, {'Q', 59}, {'1', 60}, {'*', 61}, {'S', 65},  // marker A
    {'K', 70},  // marker B, the form whose picture reaches over its neighbours
    {'t', 71}, {'H', 72},
};

// A map holds one marker A and one marker B. Their other forms go straight
// into the grid, so that every marker picture stands in the view at once.
struct MarkerForm {
    char key;
    CellCode code;
};
constexpr MarkerForm OtherMarkerForms[] = {{'R', -2}, {'L', -4}, {'E', -3}, {'k', 2}};

int wallStyleFor(char c) { return c == 'a' ? 0 : c == 'b' ? 15 : c == 'c' ? 30 : -1; }

int pieceFor(char c) {
    for (const PieceKey& k : PieceKeys)
        if (k.key == c) return k.piece;
    return 0;
}

void leftClickWith(Editor& editor, int piece, int viewColumn, int viewRow) {
    editor.toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
    editViewCell(editor.banks, {viewColumn, viewRow}, editor.level, editor.ViewOrigin,
                 placeSelectedPiece(editor.toolbar));
}

void rightClickWith(Editor& editor, int style, int viewColumn, int viewRow) {
    editor.toolbar.WallStyle = static_cast<std::int16_t>(style);
    editViewCell(editor.banks, {viewColumn, viewRow}, editor.level, editor.ViewOrigin,
                 paintCurrentWall(editor.toolbar));
}

// One key of a layout, clicked on a view cell.
void enterKey(Editor& editor, char c, int viewColumn, int viewRow) {
    if (const int style = wallStyleFor(c); style >= 0)
        rightClickWith(editor, style, viewColumn, viewRow);
    else if (const int piece = pieceFor(c); piece != 0)
        leftClickWith(editor, piece, viewColumn, viewRow);
}

void enterSampleMap(Editor& editor) {
    editor.ViewOrigin = SampleOrigin;
    for (int vr = 0; vr < ViewRows; ++vr)
        for (int vc = 0; vc < ViewColumns; ++vc)
            enterKey(editor, SampleMap[static_cast<std::size_t>(vr)][static_cast<std::size_t>(vc)], vc, vr);
    // One more double piece in the row just below the view, placed from one
    // row further down: only its upper images reach into the view's last row.
    editor.ViewOrigin.row = static_cast<std::int16_t>(SampleOrigin.row + 1);
    leftClickWith(editor, 71, 16, ViewRows - 1);
    editor.ViewOrigin = SampleOrigin;
    // A refused click rings the bell; the sample map must go in whole.
    if (Machine->beepCount() != 0) throw std::runtime_error("the editor refused a piece of the sample map");

    for (int vr = 0; vr < ViewRows; ++vr)
        for (int vc = 0; vc < ViewColumns; ++vc)
            for (const MarkerForm& form : OtherMarkerForms)
                if (SampleMap[static_cast<std::size_t>(vr)][static_cast<std::size_t>(vc)] == form.key) {
                    const ArrayCell cell = viewCellToMapCell(editor.ViewOrigin, vc, vr);
                    editor.level.grid(cell.column, cell.row) = form.code;
                }

    editor.level.levelNumbers[1] = 12;
    editor.level.levelNumbers[2] = 3;
    editor.level.levelNumbers[3] = 17;
    editor.level.levelNumbers[4] = 499;
}

// A whole level, one character a map cell, in the keys of the sample map but
// as a designer makes it (one marker of each kind): the picture of a level
// that the README shows, drawn by tessel-render from this level's file.
constexpr std::array<std::string_view, MapRows> ExampleLevel = {
    "aaaaaaaaaaaaaaaa....cccccccccccc", "a..9.......y...a....c..........c", "a.aaaaaa.aaaaa.a....c.y.z.*..9.c",
    "a.a....a.a...a.a....c..........c", "a.a.Q..a.a.1.a.a....cccccc.ccccc", "a.a.3..a.a...a.a................",
    "a.aa.aaa.aa.aaaa....bbbbbbbbbbbb", "a..............a....b..........b", "aaaa..tT.......a....b.5......6.b",
    "...a...........a....b..........b", "...aaaaaaa..aaaa....bbbbbb.bbbbb", ".....................x.....x....",
    "..M.....S.........K.............", ".............hH.................", "bbbbbbb...cccccccccccc....bbbbbb",
    "b.....b...c..........c....b....b", "b.4...b...c..7....8..c....b..Q.b", "b.....b...c..........c....b....b",
    "bbb.bbb...ccccc..ccccc....bb.bbb", "......................tT........", "..*..........1..................",
    "aaaaaaaaaaa.....bbbbbbbbbbbbbbbb", "a.........a.....b..............b", "a..hH.....a..9..b..3....3....z.b",
    "a.........a.....b..............b", "aaaaa.aaaaa.....bbbbbbbb.bbbbbbb", "................................",
    "..y.....x......M.......y....Q...", "cccccccccccccccccccccccccccccccc", "................................",
};

// Entered a view at a time, scrolled as a designer would; then saved.
void exampleLevel() {
    Editor editor(EditorStart{SheetPath, {}});
    const int beepsBefore = Machine->beepCount();
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < MapColumns; ++column) {
            editor.ViewOrigin.column = static_cast<std::int16_t>(column < ViewColumns ? 0 : MapColumns - ViewColumns);
            editor.ViewOrigin.row = static_cast<std::int16_t>(std::min(row, MapRows - ViewRows));
            enterKey(editor, ExampleLevel[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                     column - editor.ViewOrigin.column, row - editor.ViewOrigin.row);
        }
    if (Machine->beepCount() != beepsBefore)
        throw std::runtime_error("the editor refused a piece of the example level");
    editor.level.firstText = "THE WALLED GARDENS";
    editor.level.secondText = "FIND THE KEY";
    editor.level.levelNumbers[1] = 7;
    editor.level.levelNumbers[2] = 5;
    editor.level.levelNumbers[3] = 10;
    editor.level.levelNumbers[4] = 259;
    const std::string path = (Folder / "example-level.map").string();
    saveMap(editor.files, editor.level, path);
    std::printf("%s\n", path.c_str());
}

// Start-up as far as the first full screen, with the sheet written out
// while it still stands on the drawing page.
std::unique_ptr<Editor> startEditor() {
    auto machine = std::make_unique<HeadlessBackend>();
    Machine = machine.get();
    installBackend(std::move(machine));
    return std::make_unique<Editor>(EditorStart{SheetPath, [] {
                                                    setEditorPalette();
                                                    writePage(DrawingPage, "sheet.png");
                                                }});
}

// The map as "OPEN MAP" would show it: the selection reset, toolbar and view redrawn.
void mapScreen(Editor& editor) {
    enterSampleMap(editor);
    editor.toolbar = {};
    drawToolbar(editor.banks, editor.toolbar, editor.level);
    drawMapViewNow(editor.banks, editor.level, editor.ViewOrigin);
    writePage(DrawingPage, "screen-map.png");
}

// A 48-character message, two lines of every glyph, its button held down.
void messageScreen(Editor& editor) {
    clickToolbar(editor, ScrollBackSlot, 8);  // the markers, items and double pieces on the palette
    clickToolbar(editor, ClearSlot);
    Snapshot shot{DrawingPage, "screen-message.png"};
    const MousePoint accept = middleOf(boxAcceptBox(1));  // the message's two rows
    Machine->wait(0.2).moveTo(accept).buttons(true, false).wait(0.1).call(take(shot)).buttons(false, false);
    messageBox(editor.banks, editor.level, editor.ViewOrigin, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#.:'/?(),-;@");
    requireTaken(shot);
}

// The menu with "FIRST TEXT" held (the highlight reaches only the visible
// page), then that command's dialog with a text typed and "ACCEPT" held,
// and the close box.
void menuAndEntryScreens(Editor& editor) {
    clickToolbar(editor, ScrollOnSlot, 58);  // from -8 to 50
    clickToolbar(editor, 6);                 // choose piece 57, which that slot now shows
    editor.level.firstText = "FIND THE KEY";
    Snapshot menu{VisiblePage, "screen-menu.png"};
    Snapshot entry{DrawingPage, "screen-entry.png"};
    const MousePoint firstText = menuEntryPoint(3);
    const MousePoint accept = middleOf(EntryAcceptBox);
    Machine->wait(0.2).moveTo(firstText).buttons(true, false).wait(0.1).call(take(menu)).buttons(false, false);
    Machine->wait(0.2).typeText("no way out?").wait(0.2);
    Machine->moveTo(accept).buttons(true, false).wait(0.1).call(take(entry)).buttons(false, false);
    Machine->wait(0.2).click(MenuClosePoint);
    runMenu(editor.parts());
    requireTaken(menu);
    requireTaken(entry);
}

}  // namespace

void writePreview(const std::string& sheetPath, const std::filesystem::path& folder) {
    Folder = folder;
    SheetPath = sheetPath;
    std::filesystem::create_directories(Folder);
    const std::unique_ptr<Editor> editor = startEditor();
    mapScreen(*editor);
    messageScreen(*editor);
    menuAndEntryScreens(*editor);
    exampleLevel();
}

}  // namespace tessel::preview
