#!/usr/bin/env bash
# "OPEN MAP" with the name of a file that does not exist: a message box says
# so, "ACCEPT" dismisses it, the menu comes back, and the map, its texts and
# the editor are all still there.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

click_cell 2 6                                   # piece 3
click_cell 4 2 3                                 # a wall (25)
open_menu
menu_command 3 "keep me"
park
e2e_shot "before"

click_menu_entry 1
enter_text "nosuch.map" enter
# The box is one or two text lines high, depending on the message.
box_rows=
error_box_up() {
    local rows
    for rows in 0 1; do
        if message_box_up "$rows"; then box_rows=$rows; return 0; fi
    done
    return 1
}
wait_until 5 "the error box" error_box_up
park
e2e_shot "error-box"
box=$SHOT
log "error box with ACCEPT at y $((8 * box_rows + 119))..$((8 * box_rows + 136))"
editor_alive || fail "the editor ended on a missing file"

click_box_accept "$box_rows"
wait_until 5 "the error box to close" screen_differs "$box" 117 $((8 * box_rows + 119)) 204 $((8 * box_rows + 136))
wait_until 5 "the menu to come back" menu_up
park
e2e_shot "after-error"
close_menu
park
e2e_shot "map-kept"
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 6 >/dev/null || fail "the piece at view cell (2,6) is gone"
python3 "$E2E_TOOL" cellfilled "$SHOT" 4 2 >/dev/null || fail "the wall at view cell (4,2) is gone"

save_map "kept.map"
expected_map "$E2E_WORK/expected.map" --text1 "KEEP ME" --cell 3,6,3 --cell 5,2,25
expect_map_file "kept.map" "$E2E_WORK/expected.map"
[[ ! -e $E2E_WORK/NOSUCH.MAP ]] || fail "opening a missing file created it"
