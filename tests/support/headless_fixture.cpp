/*
 * Sets up the headless backend and the editor that tests work on, in two separate ways.
 * startEditorScreen builds an Editor that is held here until the next start and reached through
 * testEditor. runEditorKeepingView instead lets runEditor own the editor, and a pointer set for
 * the length of the run lets scripts reach it; its level and files are copied out at the end for
 * checks after the run.
 */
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
    // Taken before the move, which leaves the unique_ptr empty.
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
    // The old editor goes before the new one is built, so two held editors never exist together.
    heldEditor().reset();
    heldEditor() = std::make_unique<Editor>(EditorStart{sheetPath(), {}});
    return machine;
}

Editor& testEditor() { return *heldEditor(); }

namespace {

// The editor runEditorKeepingView runs, while it runs.
Editor* running = nullptr;

Level& endedLevel() {
    static auto* level = new Level;
    return *level;
}

LevelFiles& endedFiles() {
    static auto* files = new LevelFiles;
    return *files;
}

}  // namespace

Level& runLevel() { return running != nullptr ? running->level : endedLevel(); }
Editor& runningEditor() { return *running; }
LevelFiles& runFiles() { return running != nullptr ? running->files : endedFiles(); }

std::function<void()> keepRunningView(ViewOriginState& view) {
    // The view is captured by reference and must outlive the script that makes this call.
    return [&view] {
        if (running != nullptr) view = running->ViewOrigin;
    };
}

int runEditorKeepingView(HeadlessBackend& machine, ViewOriginState& view, const std::string& mapToOpen) {
    machine.call(keepRunningView(view));
    struct Forget {
        // Also clears the pointer when runEditor leaves by an exception, without reaching the
        // ending callback.
        ~Forget() { running = nullptr; }
    } forget;
    return runEditor(
        mapToOpen, [](Editor& editor) { running = &editor; },
        [](const Editor& editor) {
            endedLevel() = editor.level;
            endedFiles() = editor.files;
            running = nullptr;
        });
}

}  // namespace tessel::testing
