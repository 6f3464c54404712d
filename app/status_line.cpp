/*
 * Each update gathers facts from the editor, turns them into lines of text and compares these with
 * the lines last sent. Only a difference or a new backend generation leads to a new picture.
 * Toggling changes just the flag and the settings; the strip itself follows at the next update.
 */
#include "app/status_line.h"

#include <optional>

#include "app/editor_settings.h"
#include "app/level_findings.h"
#include "app/screen_regions.h"
#include "app/status_message.h"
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

void send(const ImageBanks& banks, StatusLineState& line, const StatusLines& lines) {
    const Canvas picture = statusStripPicture(banks, lines);
    // The strip only points at the pixels of picture, so picture has to live until the call below
    // returns.
    StatusStrip strip{picture.pixels().data(), &displayColours(), {}};
    for (const std::string& text : lines) strip.text += text + '\n';
    backend().showStatusStrip(&strip);
    line.sent = lines;
    line.sentTo = backendGeneration();
}

}  // namespace

void startStatusLine(StatusLineState& line) {
    line.shown = readSettings().statusLineShown;
    line.sent.reset();
    line.sentTo = -1;
}

Canvas statusStripPicture(const ImageBanks& banks, const StatusLines& lines) {
    Canvas canvas(ScreenWidth, StatusLineHeight);
    DrawingOnCanvas onCanvas(canvas);
    drawLine(0, 0, ScreenWidth - 1, 0, RuleColour);
    for (int i = 0; i < StatusLineCount; ++i)
        drawText(banks, -8, FirstLineY + LinePitch * i, lines[static_cast<std::size_t>(i)]);
    return canvas;
}

StatusFacts currentStatusFacts(Editor& editor) {
    const Level& level = editor.level;
    const MouseReading& pointer = editor.pointer.MouseState;
    StatusFacts facts;
    if (inMapArea(pointer)) {
        const ArrayCell cell = viewCellToMapCell(editor.ViewOrigin, slotUnder(pointer), viewRowUnder(pointer));
        // The level's grid is read with the array column, but the column shown is one less: array
        // column 1 reads as 0.
        facts.pointer = StatusFacts::PointerCell{cell.column - 1, cell.row, level.grid(cell.column, cell.row)};
    }
    facts.selectedPiece = editor.toolbar.SelectedPiece;
    facts.wallStyle = editor.toolbar.WallStyle;
    facts.fileName = editor.files.fileName();
    facts.unsaved = editor.files.hasUnsavedChanges(level);
    facts.findings = static_cast<int>(currentFindings(editor.findings, level).size());
    facts.message = statusMessage();
    return facts;
}

void updateStatusLine(Editor& editor) {
    StatusLineState& line = editor.statusLine;
    // A new backend has not been sent these lines, so they are forgotten and equal text is sent
    // again.
    if (line.sentTo != backendGeneration()) line.sent.reset();
    if (!line.shown) {
        // Only a strip that was sent is taken down; later passes while hidden send nothing.
        if (line.sent) backend().showStatusStrip(nullptr);
        line.sent.reset();
        return;
    }
    const StatusLines lines = statusLineText(currentStatusFacts(editor));
    if (line.sent && *line.sent == lines) return;
    send(editor.banks, line, lines);
}

void toggleStatusLine(StatusLineState& line) {
    line.shown = !line.shown;
    // The settings are read first because the whole record is written back, and the others must
    // keep their values.
    EditorSettings settings = readSettings();
    settings.statusLineShown = line.shown;
    writeSettings(settings);
}

bool statusLineShown(const StatusLineState& line) { return line.shown; }

}  // namespace tessel
