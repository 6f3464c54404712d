#!/usr/bin/env bash
# The X server goes away under a running editor (a crash, a logout), or
# another program destroys its window (an X protocol error): every time, the
# editor keeps its unsaved map, writes one line on standard error and ends
# within a second with status 1, instead of hanging or ending through Xlib's
# exit() with nothing kept. With no display at all (none set, or a display
# that no longer answers) it says why and ends with status 1 within a second,
# writing nothing, instead of running on without a window.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

# Waits at most a second for the editor to end; sets EXIT_STATUS and TOOK.
ends_within_a_second() {
    local since=$1 i
    for ((i = 0; i < 20; i++)); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$E2E_PID" 2>/dev/null && fail "$2: the editor still runs a second later"
    TOOK=$(awk -v a="$since" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
    EXIT_STATUS=0
    wait "$E2E_PID" || EXIT_STATUS=$?
    E2E_PID=
}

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
    ends_within_a_second "$(date +%s.%N)" "run $run, its display gone"
    took=$TOOK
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

# Another program destroys the window, with and without an unsaved edit.
e2e_start_xvfb
for edited in 1 0; do
    rm -f "$recover"
    e2e_start_editor
    dismiss_title
    ((edited)) && click_cell 2 6
    xdotool windowclose "$E2E_WIN"
    ends_within_a_second "$(date +%s.%N)" "window destroyed"
    ((EXIT_STATUS == 1)) || fail "window destroyed: status $EXIT_STATUS, expected 1"
    expected="tessel: the display reported an error: BadWindow (invalid Window parameter)"
    if ((edited)); then
        expected+="; unsaved map kept in $recover"
        cmp -s "$recover" "$E2E_ART/expected.map" || fail "window destroyed: RECOVER.MAP does not hold the edit"
    fi
    [[ $(cat "$E2E_WORK/editor.err") == "$expected" ]] \
        || fail "window destroyed: standard error was: $(cat "$E2E_WORK/editor.err")"
    [[ ! -s $E2E_WORK/editor.out ]] || fail "window destroyed: standard output was: $(cat "$E2E_WORK/editor.out")"
    log "window destroyed: ended in ${TOOK}s with status 1, $( ((edited)) && echo "edit kept" || echo "no edit")"
done

# No display: none set, and the display of a server that has gone.
dead=$DISPLAY
kill -KILL "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=
nowhere="$E2E_WORK/nowhere"
mkdir "$nowhere"
for case in none gone; do
    if [[ $case == none ]]; then
        (cd "$nowhere" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$TESSEL" >"$E2E_WORK/editor.out" 2>"$E2E_WORK/editor.err") &
        expected="tessel: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)"
    else
        (cd "$nowhere" && exec env -u WAYLAND_DISPLAY DISPLAY="$dead" "$TESSEL" >"$E2E_WORK/editor.out" 2>"$E2E_WORK/editor.err") &
        expected="tessel: no display to show the window on (cannot open X display $dead)"
    fi
    E2E_PID=$!
    ends_within_a_second "$(date +%s.%N)" "display $case"
    ((EXIT_STATUS == 1)) || fail "display $case: status $EXIT_STATUS, expected 1"
    [[ $(cat "$E2E_WORK/editor.err") == "$expected" ]] || fail "display $case: standard error was: $(cat "$E2E_WORK/editor.err")"
    [[ $(cat "$E2E_WORK/editor.out") == "MOUSE IS REQUIRED" ]] || fail "display $case: standard output was: $(cat "$E2E_WORK/editor.out")"
    [[ -z $(ls -A "$nowhere") ]] || fail "display $case: the editor left files: $(ls -A "$nowhere")"
    log "display $case: ended in ${TOOK}s with status 1: $expected"
done
