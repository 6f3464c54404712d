#pragma once
// The status line on its own strip below the 320 x 200 picture (never on
// the drawing page): drawn in the editor's font and colours, and sent to the
// machine only when its text changes. F2 hides and shows it, and the choice
// is remembered (app/editor_settings.h).
#include "app/editor.h"
#include "app/status_line_state.h"
#include "app/status_line_text.h"
#include "platform/canvas.h"
#include "platform/mouse.h"
#include "sheet/image_banks.h"

namespace tessel {

// Shown or not as the settings say (start-up).
void startStatusLine(StatusLineState& line);
// What the line says for the editor as it stands, the pointer where the
// editor last read it.
StatusFacts currentStatusFacts(Editor& editor);
// Sends the strip when its text (or whether it shows) changed.
void updateStatusLine(Editor& editor);
void toggleStatusLine(StatusLineState& line);
bool statusLineShown(const StatusLineState& line);
// The strip's picture for these lines.
Canvas statusStripPicture(const ImageBanks& banks, const StatusLines& lines);

}  // namespace tessel
