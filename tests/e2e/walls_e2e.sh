#!/usr/bin/env bash
# Painting walls with the right button: a single cell, drags across several
# cells that join as they go, a wall that joins into a T, and a wall of
# another style that joins nothing. The right button does nothing on the
# palette. The saved file holds the joined pieces.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
e2e_shot "start"
start=$SHOT

# A right click on a palette slot changes nothing on the toolbar.
click_slot 5 3
park
e2e_shot "right-click-palette"
python3 "$E2E_TOOL" same "$start" "$SHOT" 7 7 313 24 >/dev/null \
    || fail "a right click on the palette changed the toolbar"

# Style 0 at start. A lone wall has no arms: piece 25.
click_cell 2 2 3

# A drag along row 4 from view column 4 to 8: 16, 20, 20, 20, 17.
drag 3 "$(cell_x 4)" "$(cell_y 4)" "$(cell_x 8)" "$(cell_y 4)"
park
e2e_shot "drag-across"
for vc in 4 5 6 7 8; do
    python3 "$E2E_TOOL" cellfilled "$SHOT" "$vc" 4 >/dev/null || fail "the drag left view cell ($vc,4) unpainted"
done

# A drag down view column 10 from row 2 to 5: 18, 19, 19, 15.
drag 3 "$(cell_x 10)" "$(cell_y 2)" "$(cell_x 10)" "$(cell_y 5)"

# Below the middle of the first run: 15, and the wall above becomes a T (11).
click_cell 6 5 3

# Style 30 (the cross, piece 64, chosen after nine steps back): a wall between
# two style-0 walls joins neither (55) and leaves them alone.
for _ in 1 2 3 4 5 6 7 8 9; do click_slot 1; done
click_slot 2
click_cell 9 4 3
park
e2e_shot "walls"

save_map "walls.map"
expected_map "$E2E_WORK/expected.map" \
    --cell 3,2,25 \
    --cell 5,4,16 --cell 6,4,20 --cell 7,4,11 --cell 8,4,20 --cell 9,4,17 \
    --cell 7,5,15 \
    --cell 11,2,18 --cell 11,3,19 --cell 11,4,19 --cell 11,5,15 \
    --cell 10,4,55
expect_map_file "walls.map" "$E2E_WORK/expected.map"
