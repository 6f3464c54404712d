#pragma once
// What the status line keeps from one pass to the next: whether it shows,
// and what the machine shows now. One editor's (app/editor.h).
#include <optional>

#include "app/status_line_text.h"

namespace tessel {

struct StatusLineState {
    bool shown = true;
    // What the machine shows now; none before the first send or while hidden.
    std::optional<StatusLines> sent;
    long sentTo = -1;  // the backend generation it was sent to
};

}  // namespace tessel
