#!/usr/bin/env bash
# A clean ending stays clean when the display reports an error about the
# window the editor has just closed. SDL wakes its own wait by sending the
# window an event over a second connection to the display; under load the X
# server may take the window's destruction first, and the BadWindow error
# then waits on that connection until SDL closes it as its video ends. Here
# late_wakeup.cpp, preloaded, makes that order certain. The close button,
# EXIT EDITOR, and the close after the found-file box (left, or its file
# opened) must each end with status 0 and no X error on standard error.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
shim=${E2E_LATE_WAKEUP:-}
[[ -n $shim && -f $shim ]] || { log "SKIP: E2E_LATE_WAKEUP names no preload library (ctest sets it)"; exit 77; }
notes="$E2E_WORK/late-wakeups"
recover="$E2E_WORK/RECOVER.MAP"
E2E_WRAP="env LD_PRELOAD=$shim LATE_WAKEUP_NOTES=$notes"

# The editor ended with status 0, with the wakeup sent after its window was
# gone, and said nothing on standard error but where its unsaved map is.
ended_cleanly() {
    wait_for_exit 10
    ((EXIT_STATUS == 0)) || fail "$1: the editor ended with status $EXIT_STATUS: $(cat "$E2E_WORK/editor.err")"
    [[ -s $notes ]] || fail "$1: no wakeup was held back, so none reached the display late"
    local other
    other=$(grep -v "^tessel: unsaved map kept in $E2E_WORK/RECOVER[0-9]*\.MAP\$" "$E2E_WORK/editor.err" || true)
    [[ -z $other ]] || fail "$1: standard error was: $other"
    log "$1: status 0 after $(wc -l <"$notes") late wakeup(s)"
    rm -f "$notes"
}

# Past the title box to the found-file box.
to_found_file_box() {
    e2e_start_editor
    wait_until 15 "the title box" message_box_up 1
    click 160 135
    wait_until 5 "the found-file box" question_box_up 1
    park
}

e2e_start_editor
dismiss_title
click_cell 2 6                                   # an unsaved edit
park
request_close
ended_cleanly "the close button"
[[ -f $recover ]] || fail "the close button kept no RECOVER.MAP"
rm -f "$recover"

e2e_start_editor
dismiss_title
click_cell 2 6
open_menu
park
click_menu_entry 5
ended_cleanly "EXIT EDITOR"

to_found_file_box                                # RECOVER.MAP from EXIT EDITOR
click 200 135                                    # "CANCEL": left as it is
wait_until 5 "the found-file box to close" question_box_gone 1
park
request_close
ended_cleanly "the close after leaving the found file"

to_found_file_box
key Return                                       # the found file opened
wait_until 5 "the found-file box to close" question_box_gone 1
park
request_close
ended_cleanly "the close after opening the found file"
