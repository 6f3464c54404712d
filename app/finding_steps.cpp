/*
 * Takes the next finding from the checker's list, moves the map view only if the finding's cell is
 * out of sight, and puts its position and text on the status line. The caller owns the step count,
 * the known findings and the view origin, and all three are updated in place.
 */
#include "app/finding_steps.h"

#include <algorithm>
#include <string>

#include "app/status_message.h"
#include "map/map_view.h"

namespace tessel {

namespace {

// How many findings F3 has stepped through since start-up.

constexpr int wrapColumn(int c) { return ((c % 32) + 32) % 32; }

}  // namespace

ViewOriginState viewOriginShowing(LevelFinding::Cell cell, ViewOriginState origin) {
    // Columns wrap at 32, so a view across the map's edge counts right: origin 30 and cell 1 give
    // -29, wrapped to 3.
    const bool columnShows = wrapColumn(cell.column - origin.column) < ViewColumns;
    const bool rowShows = cell.row >= origin.row && cell.row < origin.row + ViewRows;
    if (columnShows && rowShows) return origin;
    ViewOriginState moved = origin;
    if (!columnShows) moved.column = static_cast<std::int16_t>(cell.column - ViewColumns / 2 + 1);
    // Rows do not wrap, so near the top or bottom the clamp wins over centring.
    if (!rowShows) moved.row = static_cast<std::int16_t>(std::clamp(cell.row - ViewRows / 2 + 1, 0, 20));
    return moved;
}

void showNextFinding(const ImageBanks& banks, const Level& level, KnownFindings& known, std::size_t& findingsShown,
                     ViewOriginState& shown) {
    const std::vector<LevelFinding>& findings = currentFindings(known, level);
    if (findings.empty()) {
        sayOnStatusLine("NO FINDINGS", RefusalSeconds);
        return;
    }
    // The remainder keeps the index valid even when the list has shrunk since the last step.
    const std::size_t index = findingStep(findingsShown++, findings.size());
    const LevelFinding& finding = findings[index];
    if (finding.cell) {
        const ViewOriginState origin = viewOriginShowing(*finding.cell, shown);
        if (origin.column != shown.column || origin.row != shown.row) {
            shown = origin;
            drawMapView(banks, level, shown);
        }
    }
    sayOnStatusLine(std::to_string(index + 1) + "/" + std::to_string(findings.size()) + " " + finding.text,
                    FindingSeconds);
}

}  // namespace tessel
