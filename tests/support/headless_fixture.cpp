#include "tests/support/headless_fixture.h"

#include <memory>
#include <vector>

#include "app/editing_state.h"
#include "app/editor.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "sheet/sheet_loading.h"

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
    tessel::loadSheetAndBanks(sheetPath());
}

HeadlessBackend& startEditorScreen(HeadlessBackend::Options options) {
    HeadlessBackend& machine = installHeadless(options);
    buildCursorShapes();
    mouseReset();
    loadSheetAndBanks();
    resetEditingState();
    drawFirstScreen();
    return machine;
}

}  // namespace tessel::testing
