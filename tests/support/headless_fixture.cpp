#include "tests/support/headless_fixture.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "app/editor.h"
#include "map/level.h"
#include "map/map_view.h"
#include "platform/mouse.h"
#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/palette.h"
#include "tools/png/page_png.h"
#include "ui/pointer_state.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {

HeadlessBackend& installHeadless(HeadlessBackend::Options options) {
    auto machine = std::make_unique<HeadlessBackend>(options);
    HeadlessBackend& ref = *machine;
    installBackend(std::move(machine));
    return ref;
}

std::string sheetPath() { return TESSEL_SHEET_PATH; }

void loadSheetAndBanks() {
    openScreen();
    clearClip();
    readPicture(sheetPath());
    captureImageBanks();
    clearClip();
}

void resetEditorState() {
    resetLevel();
    resetToolbarSelection();
    MouseState = {};
    clickSpot = {};
    customCursor = 1;
    cursorChanged = 0;
}

HeadlessBackend& startEditorScreen(HeadlessBackend::Options options) {
    HeadlessBackend& machine = installHeadless(options);
    buildCursorShapes();
    mouseReset();
    loadSheetAndBanks();
    resetEditorState();
    drawFirstScreen();
    mouseSetCursor(7, 7, 0);
    setEditorPalette();
    return machine;
}

std::string savePagePng(int page, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TESSEL_BINARY_DIR) / "test-artifacts";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    png::writePage(page, path);
    return path;
}

}  // namespace tessel::testing
