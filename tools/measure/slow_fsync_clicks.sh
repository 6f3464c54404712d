#!/usr/bin/env bash
# Clicks while the disk is slow: the real editor under Xvfb with every fsync
# delayed 0.4 s (strace's fault injection), 30 right-clicks 0.25 s apart on
# 30 cells (each paints a wall, and each change brings a recovery write);
# counts the cells that took their wall. Usage:
#   tools/measure/slow_fsync_clicks.sh BUILD_DIR [DELAY_MICROSECONDS]
set -euo pipefail
build=${1:-build}
delay=${2:-400000}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v strace >/dev/null || { echo "strace is missing (apt-get install strace)" >&2; exit 2; }
source "$root/tests/e2e/lib.sh"
HOLD_MS=40 SETTLE_MS=0
e2e_begin "$build/tessel" "$build/measure-artifacts"
# Attached once the window is found (the window is found by the editor's pid).
strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter="$delay" -p "$E2E_PID" &
tracer=$!
sleep 1
cells=()
for row in 2 5; do for column in $(seq 1 15); do cells+=("$column,$row"); done; done
start=$(date +%s.%N)
for cell in "${cells[@]}"; do
    IFS=, read -r column row <<<"$cell"
    move_to "$(cell_x "$column")" "$(cell_y "$row")"
    press 3; sleep_ms 40; release 3
    sleep_ms 170
done
end=$(date +%s.%N)
park
sleep 1
e2e_shot "after-clicks"
taken=0
for cell in "${cells[@]}"; do
    IFS=, read -r column row <<<"$cell"
    (($(python3 "$E2E_TOOL" cellfilled "$SHOT" "$column" "$row") > 0)) && taken=$((taken + 1))
done
echo "fsync delayed ${delay} us: $taken of ${#cells[@]} right-clicks took (over $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s)"
request_close
sleep 3
kill "$tracer" 2>/dev/null || true
