#!/usr/bin/env bash
# The X server goes away under a running editor (a crash, a logout): every
# time, the editor keeps its unsaved map, writes one line on standard error
# and ends within a second with status 1, instead of hanging.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
runs=${E2E_LOST_RUNS:-20}
recover="$E2E_WORK/RECOVER.MAP"
expected_map "$E2E_ART/expected.map" --cell 3,6,3
for ((run = 1; run <= runs; run++)); do
    rm -f "$recover"
    ((run == 1)) || e2e_start_xvfb
    e2e_start_editor
    # Every other run has an unsaved edit when the display goes.
    edited=$((run % 2))
    if ((edited)); then
        dismiss_title
        click_cell 2 6
    else
        sleep 0.$((RANDOM % 5))
    fi
    kill -KILL "$E2E_XVFB_PID"
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=
    gone=$(date +%s.%N)
    for ((i = 0; i < 20; i++)); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$E2E_PID" 2>/dev/null && fail "run $run: the editor still runs a second after its display went"
    took=$(awk -v a="$gone" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
    EXIT_STATUS=0
    wait "$E2E_PID" || EXIT_STATUS=$?
    E2E_PID=
    ((EXIT_STATUS == 1)) || fail "run $run: status $EXIT_STATUS, expected 1"
    errors=$(cat "$E2E_WORK/editor.err")
    if ((edited)); then
        expected="tessel: the display connection was lost; unsaved map kept in $recover"
        cmp -s "$recover" "$E2E_ART/expected.map" || fail "run $run: RECOVER.MAP does not hold the edit"
    else
        expected="tessel: the display connection was lost"
    fi
    [[ $errors == "$expected" ]] || fail "run $run: standard error was: $errors"
    log "run $run: ended in ${took}s with status 1${edited:+, }$( ((edited)) && echo "edit kept" || echo "no edit")"
done
