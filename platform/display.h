#pragma once
// Presentation: the visible page, through the palette, with the cursor on
// top, handed to the backend only when the picture really changed.
#include <array>
#include <cstdint>

#include "platform/backend.h"
#include "platform/drawing_surface.h"

namespace tessel {

// The machine's last presented frame, and the frame it composes the next in.
class FramePresenter {
public:
    // Where the next frame is composed (a copy of the visible page with the
    // overlay and the cursor put on it).
    Page& composing() { return frame_; }
    // Hands the composed frame to the backend unless it and the colours are
    // what the backend shows already. The editor copies its page on every
    // pass of its loops; handing the backend only real changes is what lets
    // an idle editor use no CPU.
    void presentIfChanged(Backend& backend, const std::array<std::uint32_t, 16>& colours);
    long presentedCount() const { return presented_; }

private:
    Page frame_{};
    Page lastAttributes_{};
    std::array<std::uint32_t, 16> lastColours_{};
    bool presentedAny_ = false;
    long presented_ = 0;
};

// The program's calls on the installed machine (platform/emulated_machine.h).

// Presents the visible page if it, the palette or the cursor changed since
// the last presentation. Cheap when nothing changed.
void presentVisiblePage();

// Number of frames actually handed to the backend (for tests and benches).
long presentedFrameCount();

}  // namespace tessel
