#!/usr/bin/env bash
# Idle CPU of the real editor under Xvfb around its recovery file: with no
# unsaved changes, while a write is pending (the second after an edit) and
# once it is written. Usage: tools/measure/recovery_idle.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/e2e/lib.sh"
e2e_begin "$build/tessel" "$build/measure-artifacts"
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat"; }
share() {  # share SECONDS: percent of a core over that long
    local a b
    a=$(ticks)
    sleep "$1"
    b=$(ticks)
    awk -v d=$((b - a)) -v hz="$hz" -v s="$1" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
park
sleep 1
echo "idle, no unsaved changes:      $(share 10) % of a core"
click_cell 2 6
park
echo "idle, recovery write pending:  $(share 0.9) % of a core"
wait_until 5 "the recovery file" test -f "$E2E_WORK/RECOVER.MAP"
echo "idle, recovery file written:   $(share 10) % of a core"
