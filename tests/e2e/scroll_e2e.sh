#!/usr/bin/env bash
# Edge scrolling: the pointer held against each edge of the picture moves
# the view, and the red seam line where map column 31 meets column 0 moves
# with it; the band lines of rows 4 and 25 follow the row, which stops at 0
# and 20. A piece placed after each move lands in the map column that the
# seam position implies.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin "$@"

# Red lines on the screen now: "v K" for a vertical seam on grid line
# x = 7 + 17K, "h J" for band lines on y = 27 + 17J.
red_lines() { python3 "$E2E_TOOL" lines "$SHOT" "$COLOUR_RED"; }
seam() { red_lines | sed -n 's/^v *//p'; }
bands() { red_lines | sed -n 's/^h *//p'; }

hold_at() {  # hold_at X Y SECONDS (logical pixel)
    move_to "$1" "$2"
    sleep "$3"
    park
    sleep 0.3
}

e2e_shot "origin-0"
[[ $(seam) == 0 && $(bands) == 4 ]] || fail "at start: $(red_lines | tr '\n' ' ') (expected the seam at x=7 and the band at y=95)"

# Left edge: the column steps down, so the seam moves right, a grid line a step.
hold_at 0 100 0.4
e2e_shot "after-left"
k1=$(seam)
[[ $k1 =~ ^[0-9]+$ ]] || fail "after scrolling left the seam lines are \"$k1\" (expected one)"
((k1 >= 1 && k1 <= 17)) || fail "after about 0.4 s at the left edge the seam is on grid line $k1"
log "left edge: seam moved from x=7 to x=$((7 + 17 * k1))"
click_slot 8; click_cell 3 2                     # piece 9

# Right edge, briefly: the seam moves back left (or out of the view).
hold_at 319 100 0.15
e2e_shot "after-right"
k2=$(seam)
if [[ -n $k2 ]]; then
    [[ $k2 =~ ^[0-9]+$ ]] || fail "after scrolling right the seam lines are \"$k2\""
    ((k2 < k1)) || fail "after scrolling right the seam did not move left (grid line $k1 -> $k2)"
fi
log "right edge: seam on grid line ${k2:-none}"
click_slot 9; click_cell 5 3                     # piece 10

# Bottom: the row goes to 20 and stops; only the band of row 25 shows, at
# y = 129. (Below the window, without a button, the view would stay: see
# outside_e2e.)
move_to 160 199
sleep 2
park
sleep 0.3
e2e_shot "after-bottom"
[[ $(bands) == 6 ]] || fail "after the bottom edge the band lines are \"$(bands)\" (expected row 25's at y=129)"
[[ $(seam) == "$k2" ]] || fail "scrolling down moved the seam ($k2 -> $(seam))"

# Top edge: back to row 0, band of row 4 at y = 95.
hold_at 160 0 2
e2e_shot "after-top"
[[ $(bands) == 4 ]] || fail "after the top edge the band lines are \"$(bands)\" (expected row 4's at y=95)"

# Long at the left edge: the column wraps (-17 is followed by 14) and the
# seam keeps showing at a grid line, or is out of view.
move_to 0 100
sleep 0.7
e2e_shot "at-left-edge"
sleep 0.8
park
sleep 0.3
e2e_shot "after-wrap"
k3=$(seam)
[[ -z $k3 || $k3 =~ ^[0-9]+$ ]] || fail "after the wrap the seam lines are \"$k3\""
click_slot 10; click_cell 7 4                    # piece 11

save_map "scroll.map"
python3 - "$E2E_WORK/SCROLL.MAP" "$k1" "${k2:--}" "${k3:--}" <<'PY' || fail "a placed piece is not where the seam says the view was"
import sys
rows = open(sys.argv[1], "rb").read().split(b"\r\n")[4:]
grid = [[int(v) for v in row.split(b",")] for row in rows]
# (code, view column, view row, seam grid line or "-")
for code, vc, vr, k in ((9, 3, 2, sys.argv[2]), (10, 5, 3, sys.argv[3]), (11, 7, 4, sys.argv[4])):
    cols = [c for c in range(1, 33) if grid[vr][c] == code]
    if len(cols) != 1:
        sys.exit(f"piece {code}: found in columns {cols} of row {vr}")
    origin = (cols[0] - 1 - vc) % 32
    ghost = {1: 33, 32: 0}.get(cols[0])
    if ghost is not None and grid[vr][ghost] != code:
        sys.exit(f"piece {code} in column {cols[0]} has no ghost copy in column {ghost}")
    if k == "-":
        ok = 1 <= origin <= 13
        want = "1..13 (no seam in view)"
    else:
        ok = origin == (-int(k)) % 32
        want = f"{(-int(k)) % 32} (seam on grid line {k})"
    print(f"piece {code}: view origin column {origin}, expected {want}")
    if not ok:
        sys.exit(1)
PY
