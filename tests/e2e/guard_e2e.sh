#!/usr/bin/env bash
# The recovery file against what lies outside the editor: two ending signals
# 10 ms apart right after the first change keep the map; a symbolic link
# planted at the signal handler's temporary name is never followed (its
# victim stays as it was); and a second editor in the same folder neither
# offers nor removes the first one's live recovery file.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
recover="$E2E_WORK/RECOVER.MAP"
expected_map "$E2E_ART/one-edit.map" --cell 3,6,3

# The first change has been seen: the title says so (the name is claimed then).
first_change() {
    click_cell 2 6
    wait_until 5 "the unsaved mark in the title" window_title_is "*TESSEL"
}

two_signals() {
    kill -INT "$E2E_PID"
    sleep 0.01
    kill -TERM "$E2E_PID" 2>/dev/null || true
    wait_for_exit 5
    ((EXIT_STATUS == 130 || EXIT_STATUS == 143)) || fail "$1: the editor ended with status $EXIT_STATUS"
    [[ -f $recover && ! -L $recover ]] || fail "$1: RECOVER.MAP is not a file: $(ls -l "$E2E_WORK")"
    cmp -s "$recover" "$E2E_ART/one-edit.map" || fail "$1: RECOVER.MAP does not hold the edit"
    [[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $recover" ]] \
        || fail "$1: standard error was: $(cat "$E2E_WORK/editor.err")"
}

for run in 1 2 3; do
    rm -f "$E2E_WORK"/RECOVER*.MAP
    e2e_start_editor
    dismiss_title
    first_change
    two_signals "signals 10 ms apart, run $run"
done
log "two signals 10 ms apart after the first change kept the map, 3 of 3"

rm -f "$E2E_WORK"/RECOVER*.MAP
printf 'not a map\n' >"$E2E_WORK/victim.txt"
e2e_start_editor
dismiss_title
ln -s victim.txt "$E2E_WORK/.tessel-save-signal-$E2E_PID"
first_change
two_signals "a planted link"
[[ $(cat "$E2E_WORK/victim.txt") == "not a map" ]] || fail "the planted link was followed: victim.txt changed"
log "the link planted at the handler's name was not followed; the map was kept"
rm -f "$E2E_WORK"/.tessel-save-signal-*

# Editor A edits; editor B starts in the same folder, is offered nothing,
# opens A's file and saves it elsewhere: A's file stays, and A keeps its map there.
rm -f "$E2E_WORK"/RECOVER*.MAP
e2e_start_editor
dismiss_title
first_change
a_pid=$E2E_PID a_win=$E2E_WIN
mv "$E2E_WORK/editor.err" "$E2E_WORK/a.err"
mv "$E2E_WORK/editor.out" "$E2E_WORK/a.out"
e2e_start_editor
dismiss_title
sleep_ms 300
e2e_shot "second-editor-after-title"
error_box_up && fail "the second editor offered the first one's live recovery file"
open_menu
menu_command 1 "recover.map"
menu_command 2 "copy.map"
close_menu
wait_until 5 "the copy" test -f "$E2E_WORK/COPY.MAP"
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the second editor ended with status $EXIT_STATUS"
[[ -f $recover ]] || fail "the second editor removed the first one's recovery file"
E2E_PID=$a_pid E2E_WIN=$a_win
e2e_geometry
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the first editor ended with status $EXIT_STATUS"
cmp -s "$recover" "$E2E_ART/one-edit.map" || fail "RECOVER.MAP does not hold the first editor's map"
[[ $(cat "$E2E_WORK/a.err") == "tessel: unsaved map kept in $recover" ]] \
    || fail "the first editor said: $(cat "$E2E_WORK/a.err")"
log "a second editor left the first one's live file alone; the first kept its map there"
