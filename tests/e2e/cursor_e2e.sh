#!/usr/bin/env bash
# The cursor: the crosshair follows the pointer over the map, an edge shows
# its arrow, and a right click in the open menu switches to the standard
# arrow (which stays at the edges) and back to the crosshair.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

# The cursor's picture around logical pixel (x, y), as a PPM of the region.
cursor_box() { echo "$(($1 - 12)) $(($2 - 12)) $(($1 + 12)) $(($2 + 12))"; }

park
e2e_shot "no-cursor-on-map"
empty=$SHOT
move_to 160 100
sleep 0.3
e2e_shot "crosshair"
crosshair=$SHOT
# shellcheck disable=SC2046
python3 "$E2E_TOOL" same "$empty" "$crosshair" $(cursor_box 160 100) >/dev/null \
    && fail "no cursor is drawn where the pointer is"

open_menu
move_to 160 60
sleep 0.2
click 160 60 3                                   # right click: the standard arrow
close_menu
move_to 160 100
sleep 0.3
e2e_shot "standard-arrow"
# shellcheck disable=SC2046
python3 "$E2E_TOOL" same "$crosshair" "$SHOT" $(cursor_box 160 100) >/dev/null \
    && fail "the right click in the menu did not change the cursor"
# shellcheck disable=SC2046
python3 "$E2E_TOOL" same "$empty" "$SHOT" $(cursor_box 160 100) >/dev/null \
    && fail "no cursor is drawn after the switch to the standard arrow"
arrow=$SHOT

# At the top edge (row 0, so the view does not move) the arrow stays.
move_to 160 1
sleep 0.3
e2e_shot "standard-arrow-at-edge"
edge_arrow=$SHOT
move_to 160 100
sleep 0.2

open_menu
move_to 160 60
sleep 0.2
click 160 60 3                                   # and back to the crosshair
close_menu
move_to 160 100
sleep 0.3
e2e_shot "crosshair-again"
# shellcheck disable=SC2046
python3 "$E2E_TOOL" same "$crosshair" "$SHOT" $(cursor_box 160 100) >/dev/null \
    || fail "the second right click did not bring the crosshair back"

move_to 160 1
sleep 0.3
e2e_shot "edge-arrow"
# The editor's own up arrow differs from the standard arrow at the same place.
python3 "$E2E_TOOL" same "$edge_arrow" "$SHOT" 140 0 180 24 >/dev/null \
    && fail "at the top edge the editor's arrow looks like the standard arrow"
log "cursor shapes: crosshair, standard arrow, edge arrow all distinct"
: "$arrow"
