#include "app/status_line.h"

#include <optional>

#include "app/editor_settings.h"
#include "app/level_findings.h"
#include "app/screen_regions.h"
#include "app/status_message.h"
#include "map/editor_level.h"
#include "map/view_origin.h"
#include "mapfile/level_file.h"
#include "platform/screen.h"
#include "ui/text.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

constexpr int RuleColour = 8;  // the frames' grey
constexpr int FirstLineY = 2;
constexpr int LinePitch = 9;

bool shown = true;
// What the machine shows now; none before the first send or while hidden.
std::optional<StatusLines> sent;
long sentTo = -1;  // the backend generation it was sent to

void send(const ImageBanks& banks, const StatusLines& lines) {
    const Canvas picture = statusStripPicture(banks, lines);
    const StatusStrip strip{picture.pixels().data(), &displayColours()};
    backend().showStatusStrip(&strip);
    sent = lines;
    sentTo = backendGeneration();
}

}  // namespace

void startStatusLine() {
    shown = readSettings().statusLineShown;
    sent.reset();
    sentTo = -1;
}

Canvas statusStripPicture(const ImageBanks& banks, const StatusLines& lines) {
    Canvas canvas(ScreenWidth, StatusLineHeight);
    DrawingOnCanvas onCanvas(canvas);
    drawLine(0, 0, ScreenWidth - 1, 0, RuleColour);
    for (int i = 0; i < StatusLineCount; ++i)
        drawText(banks, -8, FirstLineY + LinePitch * i, lines[static_cast<std::size_t>(i)]);
    return canvas;
}

StatusFacts currentStatusFacts(const Editor& editor) {
    const Level& level = editorLevel();
    const MouseReading& pointer = editor.pointer.MouseState;
    StatusFacts facts;
    if (inMapArea(pointer)) {
        const ArrayCell cell = viewCellToMapCell(editor.ViewOrigin, slotUnder(pointer), viewRowUnder(pointer));
        facts.pointer = StatusFacts::PointerCell{cell.column - 1, cell.row, level.grid(cell.column, cell.row)};
    }
    facts.selectedPiece = editor.toolbar.SelectedPiece;
    facts.wallStyle = editor.toolbar.WallStyle;
    facts.fileName = levelFileName();
    facts.unsaved = levelHasUnsavedChanges(level);
    facts.findings = static_cast<int>(currentFindings(level).size());
    facts.message = statusMessage();
    return facts;
}

void updateStatusLine(const Editor& editor) {
    if (sentTo != backendGeneration()) sent.reset();
    if (!shown) {
        if (sent) backend().showStatusStrip(nullptr);
        sent.reset();
        return;
    }
    const StatusLines lines = statusLineText(currentStatusFacts(editor));
    if (sent && *sent == lines) return;
    send(editor.banks, lines);
}

void toggleStatusLine() {
    shown = !shown;
    EditorSettings settings = readSettings();
    settings.statusLineShown = shown;
    writeSettings(settings);
}

bool statusLineShown() { return shown; }

}  // namespace tessel
