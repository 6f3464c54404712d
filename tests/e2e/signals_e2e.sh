#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT, sent right after an edit (before the idle write
# was due), once while a dialog is open and once while the X server hangs
# (stopped): each keeps the last edit in RECOVER.MAP, names it in one line on
# standard error, prints nothing on standard output and ends the editor by
# that signal.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
recover="$E2E_WORK/RECOVER.MAP"
expected_map "$E2E_ART/expected.map" --cell 3,6,3 --cell 4,6,3

for case in TERM:15:map HUP:1:map INT:2:map TERM:15:dialog TERM:15:hung; do
    IFS=: read -r signal number where <<<"$case"
    rm -f "$E2E_WORK"/RECOVER*.MAP
    e2e_start_editor
    dismiss_title
    click_cell 2 6
    click_cell 3 6
    if [[ $where == dialog ]]; then
        open_menu
        click_menu_entry 3                      # FIRST TEXT: the dialog waits for a name
        wait_until 5 "the text entry dialog" text_entry_up
    fi
    if [[ $where == hung ]]; then
        wait_until 5 "the recovery file" test -f "$recover"
        kill -STOP "$E2E_XVFB_PID"
    fi
    kill -"$signal" "$E2E_PID"
    if [[ $where == hung ]]; then
        for ((i = 0; i < 60; i++)); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
        still=$(kill -0 "$E2E_PID" 2>/dev/null && echo yes || echo no)
        kill -CONT "$E2E_XVFB_PID"
        [[ $still == no ]] || fail "SIGTERM did not end the editor within 6 s while the X server hung"
    fi
    wait_for_exit 5
    ((EXIT_STATUS == 128 + number)) || fail "SIG$signal ($where) ended the editor with status $EXIT_STATUS"
    cmp -s "$recover" "$E2E_ART/expected.map" || fail "SIG$signal ($where): RECOVER.MAP does not hold both edits"
    [[ ! -s $E2E_WORK/editor.out ]] || fail "SIG$signal printed on standard output: $(cat "$E2E_WORK/editor.out")"
    [[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $recover" ]] \
        || fail "SIG$signal ($where): standard error was: $(cat "$E2E_WORK/editor.err")"
    log "SIG$signal ($where): status $EXIT_STATUS, both edits kept"
done
