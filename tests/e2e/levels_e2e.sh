#!/usr/bin/env bash
# Stepping the four level numbers with both buttons, through their limits,
# with the rule that the second and third change only while the map holds
# marker B and sum to at most 20; painting over marker B sets them back to 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"
e2e_shot "start"
start=$SHOT

for _ in 1 2 3; do click_slot 12; done            # [1]: 1, 2, 3
for _ in 1 2 3 4 5; do click_slot 12 3; done      # 2, 1, 0, 20, 19
park
e2e_shot "first-19"
python3 "$E2E_TOOL" same "$start" "$SHOT" 212 8 227 15 >/dev/null && fail "the first level number still shows 0"

# Without marker B the second number stays 0 on both buttons.
click_slot 13
click_slot 13 3
park
e2e_shot "second-no-marker"
python3 "$E2E_TOOL" same "$start" "$SHOT" 229 8 244 15 >/dev/null \
    || fail "the second level number changed although the map has no marker B"

# [4] in tens from 59 to 499, both halves of its field.
click_slot 15                                    # 69
click_slot 16                                    # 79
for _ in 1 2 3; do click_slot 15 3; done         # 69, 59, 499
click_slot 16                                    # 59
click_slot 16 3                                  # 499
park
e2e_shot "fourth-499"

# Marker B (piece 69, slot 6 after eight steps back) in view cell (5,5).
for _ in 1 2 3 4 5 6 7 8; do click_slot 1; done
click_slot 6
click_cell 5 5

for _ in 1 2 3; do click_slot 13; done           # [2]: 3
click_slot 14 3                                  # [3]: -1 gives 20 - 3 = 17
click_slot 14                                    # 18: 3 + 18 > 20 gives 0
click_slot 14 3                                  # 17 again
click_slot 13                                    # 4: 4 + 17 > 20 gives 0
click_slot 13 3                                  # -1 gives 20 - 17 = 3
park
e2e_shot "levels"

save_map "levels.map"
expected_map "$E2E_WORK/expected.map" --levels 19,3,17,499 --cell 6,5,2
expect_map_file "levels.map" "$E2E_WORK/expected.map"

# A wall painted over marker B forgets it: [2] and [3] become 0 on the
# toolbar too.
click_cell 5 5 3
park
e2e_shot "marker-painted-over"
# (Rows 8..14 only: the box cleared before [3] is rewritten also takes row 15,
# the top row of the picture below it.)
python3 "$E2E_TOOL" same "$start" "$SHOT" 229 8 261 14 >/dev/null \
    || fail "after marker B was painted over the second and third numbers do not show 0"
save_map "levels2.map"
expected_map "$E2E_WORK/expected2.map" --levels 19,0,0,499 --cell 6,5,25
expect_map_file "levels2.map" "$E2E_WORK/expected2.map"
