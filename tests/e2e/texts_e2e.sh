#!/usr/bin/env bash
# The menu: closing it right after opening leaves the screen as it was; both
# level texts are set through the text entry dialog (typed lower case, with a
# backspace, a double quote that is refused, the 20-character limit, "ACCEPT"
# and Enter, "CANCEL" and Escape keeping the old text), and the map is saved
# under a typed name with exactly the expected bytes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
e2e_shot "start"
start=$SHOT

open_menu
park
e2e_shot "menu"
close_menu
park
e2e_shot "menu-closed"
python3 "$E2E_TOOL" same "$start" "$SHOT" 0 0 319 199 "$PARK_BOX" \
    || fail "closing the menu right after opening it did not restore the screen"

open_menu
# "FIRST TEXT": typed with a slip mended by Backspace; the quotes are refused.
click_menu_entry 3
wait_until 5 "the text entry dialog" text_entry_up
type_text 'first "levex'
key BackSpace
type_text 'l"'
park
e2e_shot "first-text-typed"
key Return
wait_until 5 "the text entry dialog to close" text_entry_gone

# "SECOND TEXT", confirmed with the ACCEPT button.
menu_command 4 "second one" accept

# "FIRST TEXT" again: the dialog shows the current text for reference;
# CANCEL keeps it.
click_menu_entry 3
wait_until 5 "the text entry dialog" text_entry_up
type_text "gone"
park
e2e_shot "first-text-reference"
click_entry_button cancel
wait_until 5 "the text entry dialog to close" text_entry_gone

# "SECOND TEXT": 25 letters typed, the limit keeps 20; then again with
# Escape, which keeps them.
menu_command 4 "abcdefghijklmnopqrstuvwxy" enter
menu_command 4 "lost" escape
close_menu

save_map "texts.map"
expected_map "$E2E_WORK/expected.map" --text1 "FIRST LEVEL" --text2 "ABCDEFGHIJKLMNOPQRST"
expect_map_file "texts.map" "$E2E_WORK/expected.map"
