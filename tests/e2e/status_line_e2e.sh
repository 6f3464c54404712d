#!/usr/bin/env bash
# A designer with the status line: the window is taller by the line's strip,
# the line follows the pointer over the map, F2 hides it (the window shrinks
# back) and a new start remembers that.
export E2E_STATUS_LINE=1
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
sleep_ms 300
e2e_geometry
((WIN_H >= 229 * SCALE)) || fail "the window (${WIN_W}x${WIN_H}) has no room for the status line at scale $SCALE"
# Grown from a window centred for the picture alone, it moved up to stay on
# the desktop.
on_desktop() {
    ((WIN_Y >= 0 && WIN_Y + WIN_H <= SCREEN_H)) || fail "the window, ${WIN_H} high at y=$WIN_Y, runs off the ${SCREEN_H}-high desktop"
}
on_desktop

# The strip's top rule, dark grey, just below the picture.
strip_rule_colour() {
    import -window root -crop "1x1+$((WIN_X + OFF_X + 40 * SCALE))+$((WIN_Y + OFF_Y + 200 * SCALE))" +repage \
        -depth 8 txt:- | tail -1 | grep -o '#[0-9A-Fa-f]\{6\}'
}
[[ $(strip_rule_colour) == "#555555" ]] || fail "no status line below the picture (found $(strip_rule_colour))"

move_to "$(cell_x 3)" "$(cell_y 2)"
sleep_ms 300
e2e_shot "status-line"
python3 "$E2E_TOOL" same "$SHOT" "$SHOT" 0 0 319 199 >/dev/null || fail "the picture could not be read"

key F2
sleep_ms 500
E2E_STATUS_LINE=0 e2e_geometry
((WIN_H < 229 * SCALE)) || fail "F2 left the window ${WIN_H} high"
e2e_shot "hidden"
grep -q "status-line=off" "$XDG_CONFIG_HOME/tessel/settings" || fail "F2's choice was not kept"

# A refused marker: the bell rings, the line says why, and the sound
# library (no sound device here) writes nothing on standard error.
key F2
sleep_ms 500
e2e_geometry
on_desktop
key Tab
wait_until 5 "the piece picker" pixel_is 23 51 "$COLOUR_DARK"
click 31 127
wait_until 5 "the picker to close" pixel_is_not 23 51 "$COLOUR_DARK"
click_cell 3 0
sleep_ms 300
e2e_shot "refused"
[[ ! -s $E2E_WORK/editor.err ]] || fail "standard error got: $(head -3 "$E2E_WORK/editor.err")"
