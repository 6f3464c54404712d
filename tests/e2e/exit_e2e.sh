#!/usr/bin/env bash
# "EXIT EDITOR" closes the window, prints its one line on standard output and
# ends the program with status 0, asking nothing. The unsaved edit is kept in
# the recovery file, which one line on standard error names; nothing else is
# left behind.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
click_cell 2 6                                   # an unsaved edit
open_menu
park
e2e_shot "menu"
click_menu_entry 5
wait_for_exit 10
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS"
output=$(cat "$E2E_WORK/editor.out")
[[ $output == "FOR MORE FUN VISIT MY OWN PAGE" ]] \
    || fail "standard output was \"$output\", expected the line FOR MORE FUN VISIT MY OWN PAGE alone"
xdotool search --onlyvisible --name '(?i)tessel' >/dev/null 2>&1 && fail "the window is still shown"
leftovers=$(find "$E2E_WORK" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -v -e '^editor\.' -e '^display$' -e '^xvfb\.log$' -e '\.ppm$' -e '^RECOVER\.MAP$' -e '^config$' || true)
[[ -z $leftovers ]] || fail "the editor left files behind: $leftovers"
expected_map "$E2E_ART/expected-RECOVER.MAP" --cell 3,6,3
cmp -s "$E2E_WORK/RECOVER.MAP" "$E2E_ART/expected-RECOVER.MAP" || fail "RECOVER.MAP does not hold the unsaved edit"
errors=$(cat "$E2E_WORK/editor.err")
[[ $errors == "tessel: unsaved map kept in $E2E_WORK/RECOVER.MAP" ]] || fail "standard error was \"$errors\""
log "exit status 0, printed: $output"
