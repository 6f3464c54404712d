#include "platform/display.h"

#include "platform/backend.h"
#include "platform/frame_overlay.h"
#include "platform/mouse.h"
#include "platform/same_bytes.h"
#include "platform/screen.h"

namespace tessel {

namespace {

Page frame{};
Page lastAttributes{};
std::array<std::uint32_t, 16> lastColours{};
long lastGeneration = -1;  // backend generation the last frame went to; -1: none yet
long presented = 0;

}  // namespace

void presentVisiblePage() {
    frame = visiblePage();
    composeOverlayFrames(frame.data());
    composeCursor(frame.data());
    const auto& colours = displayColours();
    // The editor copies its page on every pass of its loops; handing the
    // backend only real changes is what lets an idle editor use no CPU.
    if (lastGeneration == backendGeneration() && sameBytes(frame.data(), lastAttributes.data(), frame.size()) &&
        colours == lastColours)
        return;
    lastAttributes = frame;
    lastColours = colours;
    lastGeneration = backendGeneration();
    ++presented;
    backend().present(Frame{lastAttributes.data(), &lastColours});
}

long presentedFrameCount() { return presented; }

}  // namespace tessel
