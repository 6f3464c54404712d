#!/usr/bin/env bash
# Moving and drawing as on a desktop: the wheel over the palette scrolls it,
# the arrow keys and the wheel move the view (Shift and the horizontal wheel
# sideways), Home goes back to the corner, and one long fast move of a held
# right button paints a continuous wall. The saved file shows where each edit
# landed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

wheel() {  # wheel BUTTON COUNT: 4 up, 5 down, 6 left, 7 right
    local i
    for ((i = 0; i < $2; i++)); do xdotool click "$1"; sleep_ms 120; done
}

# Two notches down over the palette: it scrolls two pieces, so slot 10 shows
# piece 13.
move_to "$(slot_x 6)" 15
sleep_ms 60
wheel 5 2
click_slot 10

# Three steps right and two down with the arrow keys: the view origin is
# (3, 2), so view cell (1,6) is array column 5, row 8.
key Right Right Right Down Down
click_cell 1 6
key Home
park
e2e_shot "home"
[[ $(python3 "$E2E_TOOL" lines "$SHOT" "$COLOUR_RED" | sed -n 's/^v *//p') == 0 ]] \
    || fail "Home did not bring the seam back to the left edge"

# Over the map: three notches down (row 3), two with Shift (column 2), two of
# the horizontal wheel to the right (column 4): view cell (2,2) is array
# column 7, row 5.
move_to "$(cell_x 8)" "$(cell_y 5)"
sleep_ms 60
wheel 5 3
xdotool keydown shift
wheel 5 2
xdotool keyup shift
wheel 7 2
click_cell 2 2
key Home

# A fast drag: the right button pressed at view cell (2,2), one move to (8,2),
# released there. Every cell between gets its wall: 16, 20 x 5, 17.
move_to "$(cell_x 2)" "$(cell_y 2)"
sleep_ms 60
press 3
sleep_ms 150
move_to "$(cell_x 8)" "$(cell_y 2)"
sleep_ms 250
release 3
sleep_ms "$SETTLE_MS"
park
e2e_shot "fast-drag"
for vc in 2 3 4 5 6 7 8; do
    python3 "$E2E_TOOL" cellfilled "$SHOT" "$vc" 2 >/dev/null || fail "the fast drag left view cell ($vc,2) empty"
done

save_map "input.map"
expected_map "$E2E_WORK/expected.map" --cell 5,8,13 --cell 7,5,13 \
    --cell 3,2,16 --cell 4,2,20 --cell 5,2,20 --cell 6,2,20 --cell 7,2,20 --cell 8,2,20 --cell 9,2,17
expect_map_file "input.map" "$E2E_WORK/expected.map"
