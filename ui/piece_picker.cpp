/*
 * Lays the pieces out from one table of rows that drawing, cell lookup and hit testing share, so a
 * click finds the piece drawn under it. The picker draws its grid once, then loops over input,
 * rewriting the name when the pointer reaches another piece. A choice is held until the map view
 * has been redrawn, and only then goes to the toolbar.
 */
#include "ui/piece_picker.h"

#include <array>
#include <string>
#include <vector>

#include "map/map_view.h"
#include "map/piece_names.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "ui/dialog_pass.h"
#include "ui/panel.h"
#include "ui/text.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

constexpr int BorderColour = 8;
// A 16-pixel inside plus one grid line, which neighbouring cells share.
constexpr int CellPitch = 17;
// The first grid line; cell insides start one pixel further.
constexpr int GridLeft = 23;
constexpr int GridTop = 51;
constexpr int TitleY = 41;
constexpr int NameY = 148;
constexpr int HintY = 170;

// The rows of the picker, in the palette's order: the other pieces, each
// wall style with its cross, and the markers with the double pieces.
std::vector<std::vector<int>> pickerRows() {
    // Row 0 gets 14 pieces, rows 1 to 3 get 16 each and row 4 gets 8; style 1, for example, fills
    // row 2 with 26 to 40 and then 63.
    std::vector<std::vector<int>> rows(5);
    for (int p = 3; p <= 10; ++p) rows[0].push_back(p);
    for (int p = 56; p <= 61; ++p) rows[0].push_back(p);
    for (int style = 0; style < 3; ++style) {
        for (int p = 11 + 15 * style; p <= 25 + 15 * style; ++p) rows[static_cast<std::size_t>(style) + 1].push_back(p);
        rows[static_cast<std::size_t>(style) + 1].push_back(62 + style);
    }
    for (int p = 65; p <= 72; ++p) rows[4].push_back(p);
    return rows;
}

const std::vector<std::vector<int>>& rows() {
    static const std::vector<std::vector<int>> table = pickerRows();
    return table;
}

void drawPicker(const ImageBanks& banks, const ToolbarState& toolbar) {
    drawPanel(banks, 2, 4, 37, 23);
    drawText(banks, 128, TitleY, "PIECES");
    for (std::size_t r = 0; r < rows().size(); ++r) {
        for (std::size_t c = 0; c < rows()[r].size(); ++c) {
            const int piece = rows()[r][c];
            const PickerCell cell = pickerCellOf(piece);
            drawBox(cell.x - 1, cell.y - 1, cell.x + 16, cell.y + 16, BorderColour);
            drawPieceAt(banks, cell.x, cell.y, piece);
        }
    }
    if (toolbar.SelectedPiece >= 2) {
        // SelectedPiece counts one below the piece number, so 2 marks piece 3.
        const PickerCell cell = pickerCellOf(toolbar.SelectedPiece + 1);
        putBlock(cell.x, cell.y, banks.selectionImage, 0, PutMode::Xor);
    }
    drawText(banks, 16, HintY, "CLICK ONE, OR TAB OR ESCAPE");
}

void showName(const ImageBanks& banks, const std::optional<int>& piece) {
    std::string name = piece ? pieceName(*piece) : std::string();
    // The fixed width lets a short name, or none, cover a longer one written before it.
    name.resize(PieceNameMost, ' ');
    drawText(banks, 16, NameY, name);
}

}  // namespace

PickerCell pickerCellOf(int piece) {
    for (std::size_t r = 0; r < rows().size(); ++r)
        for (std::size_t c = 0; c < rows()[r].size(); ++c)
            if (rows()[r][c] == piece)
                return PickerCell{GridLeft + 1 + CellPitch * static_cast<int>(c),
                                  GridTop + 1 + CellPitch * static_cast<int>(r)};
    return PickerCell{-1, -1};
}

std::optional<int> pickerPieceAt(int x, int y) {
    // Tested before dividing, because division rounds toward zero: x = 20 would give -4 / 17 = 0
    // and pass for the first column.
    if (x < GridLeft + 1 || y < GridTop + 1) return std::nullopt;
    // x = 41 gives 17 / 17, column 1, while x = 40 leaves remainder 16, the line before it.
    const int c = (x - GridLeft - 1) / CellPitch;
    const int r = (y - GridTop - 1) / CellPitch;
    // The grid line after each cell belongs to no piece.
    if ((x - GridLeft - 1) % CellPitch == 16 || (y - GridTop - 1) % CellPitch == 16) return std::nullopt;
    // Rows differ in length, so the column is checked against its own row, once that row is known
    // to exist.
    if (r >= static_cast<int>(rows().size()) || c >= static_cast<int>(rows()[static_cast<std::size_t>(r)].size()))
        return std::nullopt;
    return rows()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void runPiecePicker(const ImageBanks& banks, ToolbarState& toolbar, Level& level, ViewOriginState origin) {
    drawPicker(banks, toolbar);
    // A Tab or Escape still waiting would close the picker at once.
    discardWaitingKeys();
    std::optional<int> named;
    showName(banks, named);
    std::optional<int> chosen;
    bool done = false;
    while (!done) {
        const std::string key = pollKey();
        const MouseReading mouse = mousePoll();
        // Mouse x counts two units to a pixel, y one.
        const std::optional<int> under = pickerPieceAt(mouse.x / 2, mouse.y);
        if (under != named) {
            named = under;
            showName(banks, named);
        }
        if (key == "\t" || key == "\x1b") done = true;
        if (mouse.left != 0 || mouse.right != 0) {
            chosen = mouse.left != 0 ? under : std::nullopt;
            // The piece under the press counts, wherever the button is let go; waiting for the
            // release keeps the caller from reading the same click.
            MouseReading held = mouse;
            while (held.left != 0 || held.right != 0) held = mousePoll();
            done = true;
        }
        showPageWithCursor();
    }
    drawMapView(banks, level, origin);
    if (chosen) toolbarAction(banks, toolbar, level, showPieceOnPalette(banks, toolbar, *chosen), -1);
}

}  // namespace tessel
