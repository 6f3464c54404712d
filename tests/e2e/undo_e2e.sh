#!/usr/bin/env bash
# Undo and redo in the real window: three edits, Ctrl+Z twice takes back the
# last two, Ctrl+Y brings the wall back, and Ctrl+Z then Ctrl+Shift+Z show
# both ways of redoing. The saved file holds exactly the first two edits.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

# Piece 3 (the start selection) at view cell (1,6): array column 2, row 6.
click_cell 1 6
# A lone wall of style 0 (piece 25) at view cell (4,6).
click_cell 4 6 3
park
e2e_shot "two-edits"
two=$SHOT
# A third edit, which will be undone.
click_cell 6 7
park
e2e_shot "three-edits"

key ctrl+z
key ctrl+z
park
e2e_shot "two-undone"
python3 "$E2E_TOOL" cellfilled "$SHOT" 1 6 >/dev/null || fail "the first edit was undone too"
python3 "$E2E_TOOL" cellfilled "$SHOT" 4 6 >/dev/null && fail "the wall is still there after two undos"
python3 "$E2E_TOOL" cellfilled "$SHOT" 6 7 >/dev/null && fail "the last piece is still there after two undos"

key ctrl+y
park
wait_until 5 "the screen after the redo to match the one before the third edit" screen_matches "$two" 6 26 314 198
e2e_shot "redone"

key ctrl+z
key ctrl+shift+z
park
wait_until 5 "the screen after undo and Ctrl+Shift+Z" screen_matches "$two" 6 26 314 198

save_map "undo.map"
expected_map "$E2E_WORK/expected.map" --cell 2,6,3 --cell 5,6,25
expect_map_file "undo.map" "$E2E_WORK/expected.map"
