#!/usr/bin/env bash
# The command line: --help and --version print and end with status 0, an
# unknown option prints the usage on standard error and ends with status 2,
# "tessel maps/level1.map" opens the file after the title box and works in
# its folder (as a desktop launcher's Exec=tessel %f needs), and a refused
# file shows its error box while the editor goes on with the empty map; a
# device (tessel /dev/zero) leaves the editor working where it was started.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

out=$("$TESSEL" --help) || fail "--help ended with status $?"
[[ $out == "Usage: tessel [FILE]"* ]] || fail "--help printed: $out"
out=$("$TESSEL" --version) || fail "--version ended with status $?"
[[ $out == "tessel "* ]] || fail "--version printed: $out"
status=0
"$TESSEL" --no-such-option >"$E2E_WORK/bad.out" 2>"$E2E_WORK/bad.err" || status=$?
((status == 2)) || fail "an unknown option ended with status $status"
[[ ! -s $E2E_WORK/bad.out ]] || fail "an unknown option printed on standard output"
grep -q "unknown option --no-such-option" "$E2E_WORK/bad.err" || fail "no complaint on standard error"
grep -q "Usage: tessel" "$E2E_WORK/bad.err" || fail "no usage on standard error"
rm -f "$E2E_WORK"/bad.*
log "--help, --version and a bad option answer as they should"

mkdir -p "$E2E_WORK/maps"
status=0
"$TESSEL" "$E2E_WORK/maps" 2>"$E2E_WORK/bad.err" || status=$?
((status == 2)) || fail "a folder as FILE ended with status $status"
grep -q "is a folder, not a map file" "$E2E_WORK/bad.err" || fail "a folder as FILE was not refused: $(cat "$E2E_WORK/bad.err")"
rm -f "$E2E_WORK/bad.err"
expected_map "$E2E_WORK/maps/level1.map" --text1 "FROM THE LINE" --cell 2,1,3
e2e_start_editor maps/level1.map
dismiss_title
python3 "$E2E_TOOL" cellfilled "$SHOT" 1 1 >/dev/null && fail "the map was open before the title box went"
e2e_shot "opened"
python3 "$E2E_TOOL" cellfilled "$SHOT" 1 1 >/dev/null || fail "the map named on the command line is not shown"
wait_until 3 "the title level1.map - TESSEL" window_title_is "level1.map - TESSEL"
click_cell 4 6
park
wait_until 5 "the recovery file in the map's folder" test -f "$E2E_WORK/maps/RECOVER.MAP"
request_close
wait_for_exit 5
[[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $E2E_WORK/maps/RECOVER.MAP" ]] \
    || fail "standard error was: $(cat "$E2E_WORK/editor.err")"
log "a file with a folder part opened after the title box, the editor working in its folder"

e2e_start_editor nosuch.map
dismiss_title_then_error() {
    wait_until 15 "the title box" message_box_up 1
    click_box_accept 1
    wait_until 5 "the error box" message_box_up 0
}
dismiss_title_then_error
park
e2e_shot "refused"
click_box_accept 0
wait_until 5 "the error box to close" pixel_is_not 117 127 "$COLOUR_DARK"
click_cell 2 6
park
e2e_shot "editing-goes-on"
python3 "$E2E_TOOL" cellfilled "$SHOT" 2 6 >/dev/null || fail "editing did not go on after the refused file"
wait_until 3 "the title *TESSEL" window_title_is "*TESSEL"
request_close
wait_for_exit 5
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS"
log "a refused file showed its box and the editor went on"

# A device is no map file and its folder no working folder: "tessel /dev/zero"
# refuses the file in its box and works where it was started, so the
# recovery file lands there and not in /dev.
rm -f "$E2E_WORK"/RECOVER*.MAP
dev_had_recovery=0
[[ -e /dev/RECOVER.MAP ]] && dev_had_recovery=1
expected_map "$E2E_ART/device.map" --cell 3,6,3
e2e_start_editor /dev/zero
dismiss_title_then_error
park
e2e_shot "device-refused"
click_box_accept 0
wait_until 5 "the error box to close" pixel_is_not 117 127 "$COLOUR_DARK"
click_cell 2 6
park
written_in_dev() { ((!dev_had_recovery)) && [[ -e /dev/RECOVER.MAP ]]; }
recovery_written() { [[ -f $E2E_WORK/RECOVER.MAP ]] || written_in_dev; }
wait_until 5 "a recovery file" recovery_written
request_close
wait_for_exit 5
if written_in_dev; then
    rm -f /dev/RECOVER.MAP
    fail "the editor wrote /dev/RECOVER.MAP"
fi
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS"
cmp -s "$E2E_WORK/RECOVER.MAP" "$E2E_ART/device.map" || fail "RECOVER.MAP does not hold the edit"
[[ $(cat "$E2E_WORK/editor.err") == "tessel: unsaved map kept in $E2E_WORK/RECOVER.MAP" ]] \
    || fail "standard error was: $(cat "$E2E_WORK/editor.err")"
log "tessel /dev/zero refused the device and worked where it was started"
