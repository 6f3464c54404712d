#!/usr/bin/env bash
# A map with every kind of thing in it is saved, "NEW MAP" empties the editor,
# "OPEN MAP" brings the file back, and saving again gives the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

click_cell 2 5                                   # piece 3
click_slot 10; click_cell 0 1                    # piece 11 in map column 0 (ghost 33)
drag 3 "$(cell_x 12)" "$(cell_y 3)" "$(cell_x 13)" "$(cell_y 3)"   # walls 16, 17
click_slot 12; click_slot 12                     # [1] = 2
click_slot 15                                    # [4] = 69
for _ in 1 2 3 4 5 6 7 8; do click_slot 1; done  # slots 2..9: pieces 65..72
click_slot 2; click_cell 7 6                     # marker A (-1)
click_slot 6; click_cell 9 2                     # marker B (2)
click_slot 8; click_cell 4 8                     # first double piece: 99, -6
for _ in 1 2 3 4; do click_slot 13; done         # [2] = 4
open_menu
menu_command 3 "round"
menu_command 4 "trip"
close_menu
park
e2e_shot "built"
built=$SHOT

save_map "a.map"
expected_map "$E2E_WORK/expected-a.map" --text1 ROUND --text2 TRIP --levels 2,4,0,69 \
    --cell 3,5,3 --cell 1,1,11 --cell 33,1,11 --cell 13,3,16 --cell 14,3,17 \
    --cell 8,6,-1 --cell 10,2,2 --cell 5,8,99 --cell 6,8,-6
expect_map_file "a.map" "$E2E_WORK/expected-a.map"

# "NEW MAP": everything empty, the toolbar as at start. The menu stays open
# over the new map; once it is closed the whole view is empty.
open_menu
menu_command 0
park
e2e_shot "new-map"
for cell in "2 5" "0 1" "13 3" "4 8"; do
    set -- $cell
    python3 "$E2E_TOOL" cellfilled "$SHOT" "$1" "$2" >/dev/null && fail "NEW MAP left view cell ($1,$2) filled"
done
close_menu
park
e2e_shot "new-map-closed"
for cell in "2 5" "0 1" "12 3" "13 3" "7 6" "9 2" "4 8" "5 8"; do
    set -- $cell
    python3 "$E2E_TOOL" cellfilled "$SHOT" "$1" "$2" >/dev/null && fail "NEW MAP left view cell ($1,$2) filled"
done
save_map "new.map"
expected_map "$E2E_WORK/expected-new.map"
expect_map_file "new.map" "$E2E_WORK/expected-new.map"

# "OPEN MAP" of the first file, and the same bytes saved again.
open_menu
menu_command 1 "a.map"
close_menu
park
e2e_shot "opened"
python3 "$E2E_TOOL" same "$built" "$SHOT" 6 26 314 198 "$PARK_BOX" \
    || fail "the opened map does not look as the map that was saved"
python3 "$E2E_TOOL" same "$built" "$SHOT" 212 8 295 14 >/dev/null \
    || fail "the opened map's level numbers are not shown on the toolbar"
save_map "b.map"
cmp -s "$E2E_WORK/A.MAP" "$E2E_WORK/B.MAP" || fail "saving the opened map did not give the same bytes"
log "A.MAP and B.MAP are identical"
