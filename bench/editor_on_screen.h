#pragma once
// The benchmarks' start: a headless machine with the built picture sheet and
// an editor started on it, as start-up leaves it (the empty map view drawn).
#include <memory>

#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "platform/screen.h"

namespace tessel::bench {

inline Editor& editorOnScreen() {
    static std::unique_ptr<Editor> editor;
    editor.reset();
    installBackend(std::make_unique<HeadlessBackend>());
    editor = std::make_unique<Editor>(EditorStart{TESSEL_SHEET_PATH, {}});
    return *editor;
}

}  // namespace tessel::bench
