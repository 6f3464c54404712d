#!/usr/bin/env bash
# A designer finding pieces: holding the palette's forward arrow runs the
# palette on by itself; Tab shows every piece at once and a click there
# chooses marker A, which is then placed; saving over another level's file
# keeps that file in the state folder first.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
e2e_shot "start"
start=$SHOT

# Held for about 1.5 s, the arrow steps about ten times: slot 2 then no
# longer shows piece 3, and neither does any other slot.
move_to "$(slot_x 11)" 15
sleep_ms 60
press 1
sleep_ms 1500
release 1
park
e2e_shot "arrow-held"
for s in 2 3 4; do
    python3 "$E2E_TOOL" same "$start" "$SHOT" $((17 * s + 8)) 8 $((17 * s + 23)) 23 >/dev/null \
        && fail "slot $s shows what it showed at the start after the arrow was held"
done

# The picker: its cells have dark-grey borders over the map view.
key Tab
wait_until 5 "the piece picker" pixel_is 23 51 "$COLOUR_DARK"
move_to 31 127                    # marker A facing up: the first of the last row
sleep_ms 200
e2e_shot "picker"
click 31 127
wait_until 5 "the picker to close" pixel_is_not 23 51 "$COLOUR_DARK"
park
e2e_shot "picked"
click_cell 3 6
park
e2e_shot "placed"
python3 "$E2E_TOOL" cellfilled "$SHOT" 3 6 >/dev/null || fail "marker A was not placed at view cell (3,6)"

# Another level's file of that name: kept before it is replaced.
printf 'ANOTHER LEVEL\r\n' >"$E2E_WORK/OTHER.MAP"
save_map "other.map"
kept="$XDG_STATE_HOME/tessel/replaced/OTHER.MAP"
wait_until 5 "the replaced file kept in $kept" test -f "$kept"
[[ $(cat "$kept") == $'ANOTHER LEVEL\r' ]] || fail "the kept file is not the replaced one"
expected_map "$E2E_WORK/expected.map" --cell 4,6,-1
expect_map_file "other.map" "$E2E_WORK/expected.map"
