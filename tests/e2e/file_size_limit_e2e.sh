#!/usr/bin/env bash
# Under a file-size limit (ulimit -f, as in a restricted account) a save that
# would pass the limit shows "ERROR 61:DISK FULL" like a full disk and the
# editor goes on: it is not killed by SIGXFSZ, and no partial file is left.
# No recovery file fits either: the editor says so once, in a box and in the
# title, and asks before the close button ends it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v prlimit >/dev/null || { echo "prlimit is missing (apt-get install util-linux)" >&2; exit 2; }
E2E_WRAP="prlimit --fsize=2000 --"   # a map file takes about 3 kB
e2e_begin "$@"
click_cell 2 6
wait_until 5 "the box that says nothing keeps the map" message_box_up 1
park
e2e_shot "not-kept"
window_title_is "*NOT KEPT - TESSEL" || fail "the title is $(xdotool getwindowname "$E2E_WIN")"
key Return
wait_until 5 "the box to go" pixel_is_not 117 135 "$COLOUR_DARK"
open_menu
menu_command 2 "big.map"
wait_until 5 "the error box" message_box_up 0
park
e2e_shot "disk-full"
editor_alive || fail "the editor was killed by the file-size limit"
[[ ! -e $E2E_WORK/BIG.MAP ]] || fail "a partial BIG.MAP was left"
leftover=$(find "$E2E_WORK" -maxdepth 1 -name '.tessel-save-*' | head -1)
[[ -z $leftover ]] || fail "a temporary file was left: $leftover"
click_box_accept 0
wait_until 5 "the menu to come back" menu_up
close_menu
click_cell 3 6                                   # editing goes on
park
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 6 >/dev/null || fail "the first edit is gone"
request_close
wait_until 5 "the question before ending" pixel_is 248 127 "$COLOUR_DARK"
park
e2e_shot "ask-before-ending"
key Return
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS"
grep -q "DISK FULL" "$E2E_WORK/editor.err" || fail "standard error does not say the map could not be kept: $(cat "$E2E_WORK/editor.err")"
log "the save was refused as DISK FULL and the editor went on"
