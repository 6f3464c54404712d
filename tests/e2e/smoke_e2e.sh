#!/usr/bin/env bash
# Real-window smoke test: the editor starts on a virtual X display, its window
# shows the editor's screen at a whole scale, and the window's close button
# ends it with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
# The sheet in the folder the editor starts in, as on a level designer's machine.
cp "$(dirname "$TESSEL")/default.pcx" "$E2E_WORK/"
started=$(date +%s%N)
e2e_start_editor
((WIN_W % 320 == 0 && WIN_H % 200 == 0 && WIN_W / 320 == WIN_H / 200)) ||
    fail "window ${WIN_W}x${WIN_H} is not a whole multiple of 320x200"

# Wait until the first screen is presented: the map background (attribute 0
# shows green) covers much of the picture.
green_share() {
    python3 "$E2E_TOOL" count "$1" 0 0 319 199 "$COLOUR_BACKGROUND" | awk '{ printf "%.3f", $1 / 64000 }'
}
first_screen_shown() {
    local now="$E2E_WORK/now.ppm"
    grab "$now"
    awk -v share="$(green_share "$now")" 'BEGIN { exit !(share > 0.3) }'
}
wait_until 10 "the map background on the first screen" first_screen_shown
log "first screen seen $((($(date +%s%N) - started) / 1000000)) ms after the start (screenshot interval included)"
e2e_shot "first-screen"
colours=$(convert "$SHOT" -format '%k' info:)
((colours >= 4)) || fail "the window shows only $colours colours"
log "window shows $colours colours, green share $(green_share "$SHOT")"

# The close button: the desktop asks the window to close (WM_DELETE_WINDOW).
request_close

wait_for_exit 10
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS after the close button"
log "window shown, closed with status 0"
