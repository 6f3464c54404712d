#!/usr/bin/env bash
# Choosing pieces on the toolbar, scrolling the palette both ways round its
# ring of 70, and placing them with the left button; a piece that must stay
# in the inner rows is refused there. The saved file shows every placement.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
e2e_shot "start"
start=$SHOT

# The view shows map columns 0.. and rows 0..9 (array column = view column + 1).
# The selected piece at start is 3, allowed only in rows 5..24.
click_cell 1 6
click_cell 2 2                     # row 2: refused with the bell
park
e2e_shot "piece-3"
python3 "$E2E_TOOL" cellfilled "$SHOT" 1 6 >/dev/null || fail "piece 3 was not placed at view cell (1,6)"
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 2 >/dev/null && fail "piece 3 was placed in map row 2, outside the inner rows"

click_slot 4                       # piece 5
click_cell 3 7
click_slot 10                      # piece 11, a wall
click_cell 4 1
park
e2e_shot "pieces-5-11"

# One step back: slot 2 shows piece 72 (the second double piece).
click_slot 1
park
e2e_shot "scrolled-back-1"
python3 "$E2E_TOOL" same "$start" "$SHOT" 42 8 57 23 >/dev/null \
    && fail "slot 2 did not change when the palette scrolled back"
click_slot 2                       # piece 72: 98 here, -5 to the left
click_cell 6 8

# Eight more steps back: from -8 the palette wraps to 61, so slot s shows
# piece s + 62 and slot 7 piece 69 (marker B).
for _ in 1 2 3 4 5 6 7 8; do click_slot 1; done
park
e2e_shot "scrolled-back-9"
click_slot 7
click_cell 8 3

# Eleven steps on: 62 .. 69, then 0, 1, 2; slot s shows piece s + 3.
for _ in 1 2 3 4 5 6 7 8 9 10 11; do click_slot 11; done
park
e2e_shot "scrolled-on-11"
click_slot 9                       # piece 12
click_cell 10 0
click_cell 0 9                     # map column 0: the ghost column 33 too

# The clear tool empties a cell.
click_slot 0
click_cell 3 7
park
e2e_shot "placed"
for cell in "4 1" "6 8" "5 8" "8 3" "10 0" "0 9"; do
    set -- $cell
    python3 "$E2E_TOOL" cellfilled "$SHOT" "$1" "$2" >/dev/null || fail "view cell ($1,$2) shows no piece"
done
python3 "$E2E_TOOL" cellfilled "$SHOT" 3 7 >/dev/null && fail "the clear tool left view cell (3,7) filled"

# Two steps back make the offset 0 again: slots 3..10 look as at the start.
# (Only their insides: piece 70's picture reaches over the border lines above
# and left of its slot, which a redraw does not clear.)
click_slot 1
click_slot 1
park
e2e_shot "scrolled-home"
for s in 3 4 5 6 7 8 9 10; do
    python3 "$E2E_TOOL" same "$start" "$SHOT" $((17 * s + 8)) 8 $((17 * s + 23)) 23 >/dev/null \
        || fail "after a full turn of the ring slot $s differs from the start"
done

save_map "pieces.map"
expected_map "$E2E_WORK/expected.map" \
    --cell 2,6,3 --cell 5,1,11 --cell 7,8,98 --cell 6,8,-5 --cell 9,3,2 \
    --cell 11,0,12 --cell 1,9,12 --cell 33,9,12
expect_map_file "pieces.map" "$E2E_WORK/expected.map"
