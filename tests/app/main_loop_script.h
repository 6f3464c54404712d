#pragma once
// Driving the real main loop from a headless script, and the check that the
// whole screen is what drawing it afresh gives.
#include <gtest/gtest.h>

#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "map/map_view.h"
#include "platform/screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_checks.h"
#include "ui/level_number_box.h"
#include "ui/screen_positions.h"
#include "ui/toolbar.h"

namespace tessel::testing {

// Mouse units of the middle of toolbar slot s and of view cell (vc, vr).
constexpr int slotMouseX(int s) { return slotPoint(s).x; }
constexpr int ToolbarMouseY = slotPoint(0).y;
constexpr int cellMouseX(int vc) { return viewCellPoint(vc, 0).x; }
constexpr int cellMouseY(int vr) { return viewCellPoint(0, vr).y; }

// Runs main-loop passes until the script has run out.
inline void runScript() {
    try {
        for (;;) mainLoopPass(testing::testEditor());
    } catch (const ScriptEnded&) {}
}

// Whether the drawing page equals the map view and the four level numbers
// drawn afresh from the current state (the rest of the toolbar shows the
// palette, which the level does not hold). The page is left as the fresh
// drawing made it.
inline ::testing::AssertionResult screenMatchesFullRedraw() {
    const Page before = drawingPage();
    for (int number = 1; number <= 4; ++number)
        rewriteLevelNumber(testing::testEditor().banks, testing::testEditor().level, number);
    setMapViewClip();
    drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
    return samePage(drawingPage(), before) << " (the screen as edited, against a full redraw)";
}

// Opens the menu, clicks entry 0..5, types `text` (for the entries with a
// dialog) with Enter, and closes the menu.
inline void scriptMenuCommand(HeadlessBackend& m, int entry, const std::string& text = {}) {
    m.click(slotMouseX(17), ToolbarMouseY).wait(0.1);
    m.click(menuEntryPoint(entry)).wait(0.3);
    if (entry >= 1 && entry <= 4) m.typeText(text).key("\r").wait(0.3);
    m.click(MenuClosePoint).moveTo(300, 100).wait(0.1);
}

}  // namespace tessel::testing
