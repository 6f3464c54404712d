#include "app/machine_requests.h"

#include "map/level_history.h"
#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/wait_for_input.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace tessel {

void handleMachineRequests(EditorParts parts) {
    for (;;) {
        const MachineRequest request = backend().takeRequest();
        if (request.kind == MachineRequest::Kind::None) return;
        // A request is news like input: what it draws is shown before the
        // next wait sleeps.
        noteActivity();
        switch (request.kind) {
            case MachineRequest::Kind::None: return;
            case MachineRequest::Kind::OpenMap: {
                const LevelStep step(parts.history, parts.level);
                openMapFile(parts, request.text);
                break;
            }
            case MachineRequest::Kind::ShowMessage:
                messageBox(parts.banks, parts.level, parts.ViewOrigin, request.text);
                mouseHide();  // the box shows the cursor; the pass hides it
                break;
        }
    }
}

}  // namespace tessel
