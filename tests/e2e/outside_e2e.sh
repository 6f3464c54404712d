#!/usr/bin/env bash
# The pointer outside the window: left there without a button, the view stays
# put; a drag that runs off the window keeps scrolling until the button is
# released, and then the view stays again.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# A desktop wider than the window, so that there is room beside it.
E2E_SCREEN=${E2E_SCREEN:-1800x1100x24}
e2e_begin "$@"

seam() { python3 "$E2E_TOOL" lines "$SHOT" "$COLOUR_RED" | sed -n 's/^v *//p'; }
((WIN_X >= 40)) || fail "the window is at the screen's left edge (x=$WIN_X): no room outside it"
outside_x=$((WIN_X - 30))
middle_y=$(screen_y 100)

e2e_shot "start"
start=$SHOT
move_to_screen "$outside_x" "$middle_y"
sleep 1
park
e2e_shot "after-leaving"
python3 "$E2E_TOOL" same "$start" "$SHOT" 6 26 314 198 "$PARK_BOX" >/dev/null \
    || fail "the view moved while the pointer was outside the window without a button"

# A right-button drag from view cell (1,4) off the window to the left.
move_to "$(cell_x 1)" "$(cell_y 4)"
sleep_ms 60
press 3
sleep_ms 100
move_to_screen "$outside_x" "$middle_y"
sleep 0.5
release 3
sleep 0.3
e2e_shot "released-outside"
k1=$(seam)
[[ $k1 =~ ^[0-9]+$ ]] && ((k1 >= 1)) || fail "the drag off the window did not scroll (seam lines \"$k1\")"
log "the drag scrolled the seam to grid line $k1"
sleep 1
e2e_shot "a-second-later"
[[ $(seam) == "$k1" ]] || fail "the view kept scrolling after the release outside the window ($k1 -> $(seam))"
park
