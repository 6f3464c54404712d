#include "tests/support/headless_fixture.h"

#include <memory>
#include <vector>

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

void loadSheetAndBanks(ImageBanks& banks) {
    openScreen();
    tessel::loadSheetAndBanks(sheetPath(), banks);
}

namespace {

// Never destroyed: a stroke left open when a script ran out stays so.
std::unique_ptr<Editor>& heldEditor() {
    static auto* held = new std::unique_ptr<Editor>;
    return *held;
}

}  // namespace

HeadlessBackend& startEditorScreen(HeadlessBackend::Options options) {
    HeadlessBackend& machine = installHeadless(options);
    heldEditor().reset();
    heldEditor() = std::make_unique<Editor>(EditorStart{sheetPath(), {}});
    return machine;
}

Editor& testEditor() { return *heldEditor(); }

namespace {

// The editor runEditorKeepingView runs, while it runs.
const Editor* runningEditor = nullptr;

}  // namespace

std::function<void()> keepRunningView(ViewOriginState& view) {
    return [&view] {
        if (runningEditor != nullptr) view = runningEditor->ViewOrigin;
    };
}

int runEditorKeepingView(HeadlessBackend& machine, ViewOriginState& view, const std::string& mapToOpen) {
    machine.call(keepRunningView(view));
    struct Forget {
        ~Forget() { runningEditor = nullptr; }
    } forget;
    return runEditor(mapToOpen, [](Editor& editor) { runningEditor = &editor; });
}

}  // namespace tessel::testing
