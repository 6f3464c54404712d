#include "app/main_loop_keys.h"

#include <optional>
#include <vector>

#include "platform/machine.h"
#include "ui/menu.h"

namespace tessel {

namespace {

// Commands are added here as the main loop learns them.
const std::vector<KeyBinding> Bindings{
    {KeyPress{"\x13", true}, saveToLevelFile},  // Ctrl+S
};

}  // namespace

std::span<const KeyBinding> mainLoopKeyBindings() { return Bindings; }

void handleMainLoopKeys() {
    while (std::optional<KeyPress> key = pollKeyPress()) {
        for (const KeyBinding& binding : Bindings) {
            if (binding.key == *key) {
                binding.command();
                break;
            }
        }
    }
}

}  // namespace tessel
