#pragma once
// A fresh headless machine for each test: the real picture sheet on the
// drawing page, every image bank captured, the editing state reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editor.h"
#include "backends/headless/headless_backend.h"

namespace tessel::testing {

// Installs a new headless backend and returns it (owned by the platform layer).
HeadlessBackend& installHeadless(HeadlessBackend::Options options = {});

// openScreen, then the built sheet read and its image banks captured into banks.
void loadSheetAndBanks(ImageBanks& banks);

// A new machine and a new Editor on it: the editor as it looks after
// start-up (without the title box). Leaves the clip on the map view.
HeadlessBackend& startEditorScreen(HeadlessBackend::Options options = {});

// The editor the last startEditorScreen made (a test runs one at a time).
Editor& testEditor();

// runEditor on the machine, with `view` set to where the running editor's
// view stood when the machine's script ran out (the editor is gone by then).
int runEditorKeepingView(HeadlessBackend& machine, ViewOriginState& view, const std::string& mapToOpen = {});
// The level of the editor runEditorKeepingView runs, while it runs; after
// the run, the level it ended with (before any run, a scratch level).
Level& runLevel();
// The editor runEditorKeepingView runs (only while it runs).
Editor& runningEditor();
// Likewise the files that level belongs to.
LevelFiles& runFiles();
// For a script that ends the editor itself: a call that keeps the running
// editor's view in `view` then.
std::function<void()> keepRunningView(ViewOriginState& view);

// Path of the built default.pcx.
std::string sheetPath();

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { machine = &startEditorScreen(); }
    HeadlessBackend* machine = nullptr;
};

}  // namespace tessel::testing
