#pragma once
// F3 steps through the checker's findings about the level as it stands, in
// the checker's order, back to the first after the last: the view moves so
// that the finding's cell shows (a finding without a cell, about a text or a
// level number, leaves the view where it is) and the status line says it.
#include <cstddef>

#include "app/level_findings.h"
#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

// The origin that shows the map cell: the same origin when the cell is in
// view already, else one with the cell near the middle, inside the ranges
// scrolling keeps (column -17..31, row 0..20).
ViewOriginState viewOriginShowing(LevelFinding::Cell cell, ViewOriginState origin);

// The finding F3 shows after `shown` findings were stepped through, of
// `count` (count > 0): the steps wrap round.
constexpr std::size_t findingStep(std::size_t shown, std::size_t count) { return shown % count; }

// The main loop's command: the next finding shown (findingsShown counts the
// steps taken, from 0 at start-up), or "NO FINDINGS" said.
void showNextFinding(const ImageBanks& banks, const Level& level, KnownFindings& known, std::size_t& findingsShown,
                     ViewOriginState& origin);

}  // namespace tessel
