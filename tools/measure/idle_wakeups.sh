#!/usr/bin/env bash
# How often the waiting editor wakes up, and what its waiting costs, state by
# state, in the real window under Xvfb, side by side in the same run with a
# bare SDL2 window (programs/measure/bare_window.cpp) that waits for events, and
# the same window presenting every frame as a game loop does.
#
# For each state the pointer is put in place, the state is left to settle
# for a second, and then over SECONDS_PER_STATE seconds:
#   - wake-ups: the editor's own count of the times its waits woke
#     (TESSEL_WAKE_COUNTER names a file where the SDL backend keeps it);
#   - context switches: voluntary and forced switches of all the program's
#     threads (/proc/PID/task/*/status), which a bare program has too;
#   - CPU: utime + stime of the program, and of the X server beside it.
#
# usage: tools/measure/idle_wakeups.sh [BUILD_DIR]
#   BUILD_DIR          a configured build folder (default: build)
#   SECONDS_PER_STATE  how long each figure is taken over (default 30)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
SECONDS_PER_STATE=${SECONDS_PER_STATE:-30}

cmake --build "$build" --target tessel bare_window >/dev/null
bare="$build/programs/measure/bare_window"
[[ -x $bare ]] || { echo "bare_window needs the SDL2 development files" >&2; exit 2; }

# shellcheck source=../../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
e2e_setup "$build/tessel" "$build/measure"
# shellcheck source=measure_lib.sh
source "$root/tools/measure/measure_lib.sh"

declare -a rows=()
row() { rows+=("$(printf '%-50s %12s %14s %10s %10s' "$1" "$2" "$3" "$4" "$5")"); }

# sample PID COUNTER_FILE LABEL: the figures over SECONDS_PER_STATE seconds.
sample() {
    local pid=$1 counter=$2 label=$3
    sleep 1  # the last change settles
    local w0=0 w1=0 c0 c1 t0 t1 x0 x1
    [[ -n $counter ]] && w0=$(wake_count "$counter")
    c0=$(context_switches "$pid")
    t0=$(cpu_ticks "$pid")
    x0=$(cpu_ticks "$E2E_XVFB_PID")
    sleep "$SECONDS_PER_STATE"
    [[ -n $counter ]] && w1=$(wake_count "$counter")
    c1=$(context_switches "$pid")
    t1=$(cpu_ticks "$pid")
    x1=$(cpu_ticks "$E2E_XVFB_PID")
    local wakes="-"
    [[ -n $counter ]] && wakes=$(per_second $((w1 - w0)) "$SECONDS_PER_STATE")
    row "$label" "$wakes" "$(per_second $((c1 - c0)) "$SECONDS_PER_STATE")" \
        "$(cpu_percent $((t1 - t0)) "$SECONDS_PER_STATE") %" "$(cpu_percent $((x1 - x0)) "$SECONDS_PER_STATE") %"
    log "$label: wake-ups $wakes/s, switches $(per_second $((c1 - c0)) "$SECONDS_PER_STATE")/s, CPU $(cpu_percent $((t1 - t0)) "$SECONDS_PER_STATE") %"
}

# ---- the bare SDL2 window, both ways ----------------------------------------
bare_sample() {  # bare_sample LABEL ARGS...
    local label=$1
    shift
    "$bare" "$@" 2>/dev/null &
    local pid=$!
    sleep 1.5
    local wid
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    if [[ -n $wid ]]; then
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    fi
    sample "$pid" "" "$label"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 0.3
}
bare_sample "bare SDL2 window, waiting for events"
bare_sample "bare SDL2 window, presenting every frame" --every-frame

# ---- the editor, state by state --------------------------------------------
export TESSEL_WAKE_COUNTER="$E2E_WORK/wake-ups"
e2e_start_editor
unset TESSEL_WAKE_COUNTER
counter="$E2E_WORK/wake-ups"

wait_until 15 "the title box" message_box_up 1
move_to 160 60
sample "$E2E_PID" "$counter" "title box (message box)"
click_box_accept 1
wait_until 5 "the title box to close" pixel_is_not 117 135 "$COLOUR_DARK"
move_to 160 100
sample "$E2E_PID" "$counter" "main loop, pointer still"
move_to_units 0 100
sample "$E2E_PID" "$counter" "pointer at the left edge (scrolling)"
move_to_units 639 100
sample "$E2E_PID" "$counter" "pointer at the right edge (scrolling)"
move_to_units 320 100
sleep 0.5
move_to_units 320 0
sample "$E2E_PID" "$counter" "pointer at the top edge, first row"
move_to_units 320 199
sample "$E2E_PID" "$counter" "pointer at the bottom edge (then last row)"
move_to_units 320 100
sleep 0.3
move_to "$(cell_x 4)" "$(cell_y 4)"
sleep 0.3
press 1
sample "$E2E_PID" "$counter" "left button held on the map"
release 1
sleep 0.3
move_to "$(slot_x 5)" 15
sleep 0.3
press 1
sample "$E2E_PID" "$counter" "left button held on a piece slot"
release 1
sleep 0.3
# Not a wait: a held level number steps on as a key held down repeats.
move_to "$(slot_x 12)" 15
sleep 0.3
press 1
sample "$E2E_PID" "$counter" "left button held on a level number (repeating)"
release 1
sleep 0.3
open_menu
move_to 160 100
sample "$E2E_PID" "$counter" "menu"
click_menu_entry 2
wait_until 5 "the text entry dialog" text_entry_up
move_to 160 100
sample "$E2E_PID" "$counter" "text entry dialog"
key Escape
wait_until 5 "the text entry dialog to close" text_entry_gone
click_menu_entry 1
enter_text "nosuch.map" enter
wait_until 5 "the error box" error_box_up
move_to 160 60
sample "$E2E_PID" "$counter" "error box (message box)"

{
    echo
    echo "Waiting under Xvfb ${SCREEN_W}x${SCREEN_H}, editor window ${WIN_W}x${WIN_H} (scale $SCALE), ${SECONDS_PER_STATE} s a state"
    echo "wake-ups: the editor's own count; switches: context switches of all its threads; CPU: utime + stime"
    echo
    printf '%-50s %12s %14s %10s %10s\n' "state" "wake-ups/s" "switches/s" "CPU" "X server"
    printf '%s\n' "${rows[@]}"
} | tee "$E2E_ART/idle-wakeups.txt"
