#!/usr/bin/env bash
# A resized window: the picture takes the largest whole scale that fits,
# centred between black bars; clicks still land on the right pixels, and the
# pointer in a black bar counts as the picture's nearest edge.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
# The pointer rests over the middle of the map, which stays map (and away
# from the black bars, which count as edges) when the window shrinks.
move_to 160 100
sleep 0.2
e2e_shot "before-resize"
before=$SHOT

xdotool windowsize "$E2E_WIN" 1100 700
sleep 0.5
e2e_geometry
((WIN_W == 1100 && WIN_H == 700)) || fail "the window did not take the size 1100x700 (it is ${WIN_W}x${WIN_H})"
((SCALE == 3 && OFF_X == 70 && OFF_Y == 50)) || fail "unexpected layout: scale $SCALE at +$OFF_X+$OFF_Y"
e2e_shot "resized"
python3 "$E2E_TOOL" checkscale "$E2E_WORK/window.ppm" "$SCALE" "$OFF_X" "$OFF_Y" \
    || fail "the resized window does not show the picture at scale 3 between black bars"
# The same picture, but for the cursor, which is now elsewhere on the map.
python3 "$E2E_TOOL" same "$before" "$SHOT" 0 0 319 199 150,90,205,130 \
    || fail "the picture changed when the window was resized"

# Clicks at the new scale: the first level number and a piece.
click_slot 12
click_cell 2 6
park
e2e_shot "clicked"
python3 "$E2E_TOOL" same "$before" "$SHOT" 212 8 227 15 >/dev/null && fail "the click on the first level number did nothing"
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 6 >/dev/null || fail "the click on view cell (2,6) placed nothing"

# The pointer in the left black bar scrolls as the left edge does.
move_to_screen $((WIN_X + OFF_X / 2)) "$(screen_y 100)"
sleep 0.3
park
sleep 0.3
e2e_shot "scrolled-from-bar"
seam=$(python3 "$E2E_TOOL" lines "$SHOT" "$COLOUR_RED" | sed -n 's/^v *//p')
[[ -n $seam && $seam != 0 ]] || fail "the pointer in the black bar did not scroll the view (seam lines: \"$seam\")"
log "the black bar scrolled the view: seam on grid line $seam"
