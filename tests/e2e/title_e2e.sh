#!/usr/bin/env bash
# Start-up as a person sees it: the window has the size the desktop allows,
# the picture fills it in whole pixels, the title box waits, holding the
# "ACCEPT" button keeps it up, and releasing the button dismisses it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
e2e_start_editor

expected_scale=$(desktop_scale)
((SCALE == expected_scale)) || fail "the window shows scale $SCALE, the desktop allows $expected_scale"

wait_until 15 "the title box" message_box_up 1
park
e2e_shot "title"
python3 "$E2E_TOOL" checkscale "$E2E_WORK/window.ppm" "$SCALE" "$OFF_X" "$OFF_Y" \
    || fail "the picture is not drawn in whole ${SCALE}x${SCALE} blocks with black bars"
before_title=$SHOT

# Keys typed while the box is up but not Enter or Escape leave it up.
key a b space
sleep 0.3
message_box_up 1 || fail "a typed letter dismissed the title box"

# The button (117,127)-(204,144): held down, it shows pressed and the box stays.
move_to "$BOX_ACCEPT_X" "$(box_button_y 1)"
sleep 0.1
press 1
sleep 0.4
e2e_shot "accept-held"
message_box_up 1 && fail "the held ACCEPT button does not look pressed (its outline should turn to colour 0)"
python3 "$E2E_TOOL" same "$before_title" "$SHOT" 56 88 271 120 >/dev/null \
    || fail "the title text changed while the button was held"
release 1
wait_until 5 "the title box to close" pixel_is_not 117 135 "$COLOUR_DARK"
park
e2e_shot "map"

# The box is gone: the whole map view is the empty grid again, green squares
# and dotted grid lines, with the red seam at x = 7 and band line at y = 95.
for spot in "160 100" "117 135" "204 135" "60 90" "270 150"; do
    set -- $spot
    expect_pixel "$1" "$2" "$COLOUR_BACKGROUND" "the map where the title box was"
done
lines=$(python3 "$E2E_TOOL" lines "$SHOT" "$COLOUR_RED")
[[ $lines == $'v 0\nh 4' ]] || fail "red lines at start: $lines (expected the seam at k=0 and the band of row 4 at j=4)"
editor_alive || fail "the editor ended after the title"
