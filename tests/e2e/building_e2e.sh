#!/usr/bin/env bash
# The building tools in the real window: a room dragged with Shift and the
# right button, its inside filled with Ctrl and the left button, the room
# selected with Ctrl+Shift and copied and pasted beside it; the paste undone
# and redone, and the map saved.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

# A room of style 0 over view cells (2,6)..(6,9): array columns 3..7, rows 6..9.
xdotool keydown shift
drag 3 "$(cell_x 2)" "$(cell_y 6)" "$(cell_x 6)" "$(cell_y 9)"
xdotool keyup shift
park
e2e_shot "room"
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 6 >/dev/null || fail "the room's corner is not painted"
python3 "$E2E_TOOL" cellfilled "$SHOT" 4 7 >/dev/null && fail "the room's inside was painted"

# Its inside filled with piece 3 (the start selection).
xdotool keydown ctrl
click_cell 4 7
xdotool keyup ctrl
park
e2e_shot "filled"
python3 "$E2E_TOOL" cellfilled "$SHOT" 5 8 >/dev/null || fail "the fill did not reach the room's inside"
filled=$SHOT

# Selected, copied, and pasted at view cell (10,6).
xdotool keydown ctrl keydown shift
drag 1 "$(cell_x 2)" "$(cell_y 6)" "$(cell_x 6)" "$(cell_y 9)"
xdotool keyup shift keyup ctrl
key ctrl+c
move_to "$(cell_x 10)" "$(cell_y 6)"
sleep_ms 100
key ctrl+v
park
e2e_shot "pasted"
python3 "$E2E_TOOL" cellfilled "$SHOT" 12 8 >/dev/null || fail "the paste did not arrive"

key ctrl+z
key Escape
park
wait_until 5 "the screen after undoing the paste to match the one before it" screen_matches "$filled" 6 26 314 198
key ctrl+y
park
e2e_shot "redone"
python3 "$E2E_TOOL" cellfilled "$SHOT" 12 8 >/dev/null || fail "the redo did not bring the paste back"

save_map "building.map"
room=()
for left in 3 11; do
    right=$((left + 4))
    room+=(--cell "$left,6,21" --cell "$right,6,12" --cell "$left,9,13" --cell "$right,9,14")
    for ((c = left + 1; c < right; c++)); do room+=(--cell "$c,6,20" --cell "$c,9,20" --cell "$c,7,3" --cell "$c,8,3"); done
    for r in 7 8; do room+=(--cell "$left,$r,19" --cell "$right,$r,19"); done
done
expected_map "$E2E_WORK/expected.map" "${room[@]}"
expect_map_file "building.map" "$E2E_WORK/expected.map"
