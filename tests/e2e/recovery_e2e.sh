#!/usr/bin/env bash
# Work is never lost, in the real window: the title bar says the file and
# whether it is saved, RECOVER.MAP holds an unsaved edit within 5 s, Ctrl+S
# saves (asking for a name the first time), SIGTERM keeps the last edit, and
# the next run offers the file it found in a box and, left, keeps its own
# copy under the next free name; a third run opens the newest found file with
# Enter, which then belongs to the file it was the unsaved state of, and
# Ctrl+S saves it there.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
recover="$E2E_WORK/RECOVER.MAP"

wait_until 5 "the title TESSEL" window_title_is "TESSEL"
click_cell 2 6                                   # piece 3 at map cell (3,6)
park
wait_until 3 "the title *TESSEL" window_title_is "*TESSEL"
started=$(date +%s.%N)
wait_until 8 "the recovery file" test -f "$recover"
took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
awk -v t="$took" 'BEGIN { exit !(t <= 5) }' || fail "RECOVER.MAP came after $took s"
log "RECOVER.MAP written $took s after the edit"
expected_map "$E2E_ART/one.map" --cell 3,6,3
cmp -s "$recover" "$E2E_ART/one.map" || fail "RECOVER.MAP is not the map SAVE MAP would write"

key ctrl+s                                       # no file yet: the SAVE MAP dialog
enter_text "level1.map" enter
wait_until 5 "the title LEVEL1.MAP - TESSEL" window_title_is "LEVEL1.MAP - TESSEL"
expect_map_file "level1.map" "$E2E_ART/one.map"
wait_until 3 "the recovery file to go" test ! -e "$recover"

click_cell 4 6                                   # piece 3 at (5,6)
park
wait_until 3 "the title *LEVEL1.MAP - TESSEL" window_title_is "*LEVEL1.MAP - TESSEL"
key ctrl+s                                       # saved to its file, no dialog
wait_until 5 "the title LEVEL1.MAP - TESSEL again" window_title_is "LEVEL1.MAP - TESSEL"
expected_map "$E2E_ART/two.map" --cell 3,6,3 --cell 5,6,3
expect_map_file "level1.map" "$E2E_ART/two.map"
e2e_shot "saved-with-ctrl-s"

click_cell 6 6                                   # unsaved: (7,6)
park
kill -TERM "$E2E_PID"
wait_for_exit 5
((EXIT_STATUS == 143)) || fail "SIGTERM ended the editor with status $EXIT_STATUS"
expected_map "$E2E_ART/three.map" --cell 3,6,3 --cell 5,6,3 --cell 7,6,3
cmp -s "$recover" "$E2E_ART/three.map" || fail "RECOVER.MAP does not hold the last edit"
[[ ! -s $E2E_WORK/editor.out ]] || fail "a signal printed on standard output: $(cat "$E2E_WORK/editor.out")"
[[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $recover" ]] \
    || fail "standard error was: $(cat "$E2E_WORK/editor.err")"

[[ $(cat "$recover.FILE") == "$E2E_WORK/LEVEL1.MAP" ]] \
    || fail "RECOVER.MAP.FILE does not name LEVEL1.MAP: $(cat "$recover.FILE")"

# The next run: after the title box, one box offers the file found.
e2e_start_editor
wait_until 15 "the title box" message_box_up 1
park
e2e_shot "title"
title_box=$SHOT
click_box_accept 1
wait_until 5 "the found-file box" question_box_up 1
park
e2e_shot "found-file-box"
python3 "$E2E_TOOL" same "$title_box" "$SHOT" 56 100 271 122 >/dev/null && fail "the box shows the title again"
click_question_cancel 1                          # "CANCEL": left as it is
wait_until 5 "the found-file box to close" question_box_gone 1
park
window_title_is "TESSEL" || fail "leaving the box opened something"
click_cell 8 6                                   # a new edit: (9,6)
park
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the close button ended the editor with status $EXIT_STATUS"
cmp -s "$recover" "$E2E_ART/three.map" || fail "the file found at start was written over"
expected_map "$E2E_ART/four.map" --cell 9,6,3
cmp -s "$E2E_WORK/RECOVER2.MAP" "$E2E_ART/four.map" || fail "RECOVER2.MAP does not hold the second run's edit"
[[ ! -e $E2E_WORK/RECOVER2.MAP.FILE ]] || fail "a map without a file got a companion"
[[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $E2E_WORK/RECOVER2.MAP" ]] \
    || fail "standard error was: $(cat "$E2E_WORK/editor.err")"
log "kept the found RECOVER.MAP and wrote RECOVER2.MAP"

# The third run: RECOVER.MAP made the newest of the two; Enter opens it.
touch "$recover"
e2e_start_editor
wait_until 15 "the title box" message_box_up 1
click_box_accept 1
wait_until 5 "the found-file box" question_box_up 2
park
e2e_shot "two-found-files"
key Return
wait_until 5 "the found-file box to close" question_box_gone 2
park
wait_until 3 "the title *LEVEL1.MAP - TESSEL" window_title_is "*LEVEL1.MAP - TESSEL"
e2e_shot "found-file-opened"
key ctrl+s                                       # into LEVEL1.MAP, no dialog
wait_until 5 "the title LEVEL1.MAP - TESSEL" window_title_is "LEVEL1.MAP - TESSEL"
expect_map_file "level1.map" "$E2E_ART/three.map"
wait_until 3 "the found file to go" test ! -e "$recover"
[[ ! -e $recover.FILE ]] || fail "the found file's companion stayed"
cmp -s "$E2E_WORK/RECOVER2.MAP" "$E2E_ART/four.map" || fail "the other found file was touched"
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the close button ended the editor with status $EXIT_STATUS"
[[ ! -s $E2E_WORK/editor.err ]] || fail "standard error was: $(cat "$E2E_WORK/editor.err")"
log "opened the found RECOVER.MAP with Enter and saved it into LEVEL1.MAP"
