/*
 * Decides whether a composed frame differs from the last one presented, and forwards the program's
 * display calls to the installed machine.
 */
#include "platform/display.h"

#include "platform/emulated_machine.h"
#include "platform/same_bytes.h"

namespace tessel {

void FramePresenter::presentIfChanged(Backend& backend, const std::array<std::uint32_t, 16>& colours) {
    if (presentedAny_ && sameBytes(frame_.data(), lastAttributes_.data(), frame_.size()) && colours == lastColours_)
        return;
    // Saved before presenting, because the backend is handed pointers to these copies.
    lastAttributes_ = frame_;
    lastColours_ = colours;
    presentedAny_ = true;
    ++presented_;
    backend.present(Frame{lastAttributes_.data(), &lastColours_});
}

void presentVisiblePage() { installedMachine().presentVisiblePage(); }

long presentedFrameCount() { return installedMachine().presentedFrameCount(); }

}  // namespace tessel
