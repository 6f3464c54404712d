#!/usr/bin/env bash
# The editor side by side with a bare SDL2 window and, when it is installed,
# another map editor (Tiled, `apt-get install tiled`; skipped when absent), in
# one run under Xvfb, ROUNDS rounds, medians and ranges:
#   - start to first picture (x_probe first-frame: the first pixel that is not black);
#   - CPU with the pointer still over the window (STILL_SECONDS);
#   - CPU with the pointer moving over the window 20 times a second (MOVE_SECONDS);
#   - press to picture: an XTest press to the first changed pixels (x_probe
#     latency): the editor placing a piece in a map cell; Tiled opening its
#     File menu; the bare window has nothing to press;
#   - peak resident memory (VmHWM) at the end of the round.
# The bare window is measured both as a program that waits for events and as
# a game loop presenting a 320 x 200 texture every frame.
#
# usage: tools/measure/side_by_side.sh [BUILD_DIR]
#   ROUNDS (5), STILL_SECONDS (10), MOVE_SECONDS (10), PRESSES (10 a round)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
ROUNDS=${ROUNDS:-5}
STILL_SECONDS=${STILL_SECONDS:-10}
MOVE_SECONDS=${MOVE_SECONDS:-10}
PRESSES=${PRESSES:-10}

cmake --build "$build" --target tessel bare_window x_probe >/dev/null
probe="$build/programs/measure/x_probe"
bare="$build/programs/measure/bare_window"
[[ -x $probe && -x $bare ]] || { echo "bare_window and x_probe need SDL2 and X11 development files" >&2; exit 2; }
tiled=$(command -v tiled || true)

# shellcheck source=../../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
e2e_setup "$build/tessel" "$build/measure"
# shellcheck source=measure_lib.sh
source "$root/tools/measure/measure_lib.sh"

results="$E2E_WORK/results"
mkdir -p "$results"
record() { echo "$3" >>"$results/$1.$2"; }  # record PROGRAM FIGURE VALUE

# An empty map for the other editor to show (orthogonal, 32 x 30 cells of 16 x 16).
tiled_map="$E2E_WORK/empty.tmx"
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<map version="1.8" orientation="orthogonal" renderorder="right-down" width="32" height="30" tilewidth="16" tileheight="16" infinite="0" nextlayerid="2" nextobjectid="1">'
    echo ' <layer id="1" name="Tiles" width="32" height="30"><data encoding="csv">'
    for ((r = 0; r < 30; r++)); do
        line=$(printf '0,%.0s' $(seq 32))
        ((r == 29)) && line=${line%,}
        echo "$line"
    done
    echo '</data></layer></map>'
} >"$tiled_map"

run_dir="$E2E_WORK/run"
mkdir -p "$run_dir"

window_of() {  # window_of PID: waits for its visible top-level window, sets X Y WIDTH HEIGHT
    local wid='' i
    for ((i = 0; i < 150; i++)); do
        wid=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | while read -r w; do
            eval "$(xdotool getwindowgeometry --shell "$w")"
            ((WIDTH > 100)) && echo "$w"
        done | head -1 || true)
        [[ -n $wid ]] && break
        sleep 0.1
    done
    [[ -n $wid ]] || fail "no window for process $1"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
}

cpu_over() {  # cpu_over PID SECONDS [COMMAND...]: CPU % of PID while COMMAND runs (or a sleep)
    local pid=$1 seconds=$2
    shift 2
    local t0 t1
    t0=$(cpu_ticks "$pid")
    if [[ $# -gt 0 ]]; then "$@"; else sleep "$seconds"; fi
    t1=$(cpu_ticks "$pid")
    cpu_percent $((t1 - t0)) "$seconds"
}

# measure NAME PID PRESS: the running figures of one program whose window is
# at X Y WIDTH HEIGHT; PRESS is a function that prints the press latency.
measure() {
    local name=$1 pid=$2 press=$3
    local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
    xdotool mousemove "$cx" "$cy"
    sleep 1
    record "$name" still "$(cpu_over "$pid" "$STILL_SECONDS")"
    record "$name" moving "$(cpu_over "$pid" "$MOVE_SECONDS" "$probe" move $((cx - WIDTH / 4)) $((cy - HEIGHT / 8)) \
        $((cx + WIDTH / 4)) $((cy + HEIGHT / 8)) 20 "$MOVE_SECONDS")"
    if [[ -n $press ]]; then
        local ms
        ms=$($press)
        [[ -n $ms ]] && record "$name" latency "$ms"
    fi
    record "$name" memory "$(peak_mb_of "$pid")"
}

latency_of() {  # latency_of ARGS...: the median press-to-picture of one x_probe latency run
    local out
    out=$("$probe" latency "$@" "$HOLD_MS" || true)
    sed -n 's/^median_ms //p' <<<"$out"
}

tessel_press() {  # piece 3 into PRESSES empty cells of view row 6
    latency_of "$(screen_x "$(cell_x 1)")" "$(screen_y "$(cell_y 6)")" 1 \
        $((WIN_X + OFF_X + 25 * SCALE)) $((WIN_Y + OFF_Y + 130 * SCALE)) $((16 * SCALE)) $((16 * SCALE)) \
        "$PRESSES" $((17 * SCALE)) 0
}
tiled_press() {  # its File menu, opened and closed again with each press
    latency_of $((X + 18)) $((Y + 10)) 1 "$X" $((Y + 24)) 200 150 "$PRESSES" 0 0
}

for ((round = 1; round <= ROUNDS; round++)); do
    log "round $round of $ROUNDS"
    # ---- start-up -----------------------------------------------------------
    record tessel first "$(first_picture "$build/tessel")"
    sleep 0.3
    record bare first "$(first_picture "$bare")"
    sleep 0.3
    record bare-frames first "$(first_picture "$bare" --every-frame)"
    sleep 0.3
    if [[ -n $tiled ]]; then
        rm -rf "$E2E_WORK/tiled-home"
        mkdir -p "$E2E_WORK/tiled-home"
        record tiled first "$(HOME="$E2E_WORK/tiled-home" XDG_CONFIG_HOME="$E2E_WORK/tiled-home/.config" \
            first_picture "$tiled" "$tiled_map")"
        sleep 0.3
    fi

    # ---- the editor ---------------------------------------------------------
    rm -f "$E2E_WORK"/RECOVER*.MAP  # kept by the round before, which ended by a signal
    e2e_start_editor
    wait_until 15 "the title box" message_box_up 1
    click_box_accept 1
    wait_until 5 "the title box to close" pixel_is_not 117 135 "$COLOUR_DARK"
    X=$WIN_X Y=$WIN_Y WIDTH=$WIN_W HEIGHT=$WIN_H
    measure tessel "$E2E_PID" tessel_press
    kill "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=
    sleep 0.3

    # ---- the bare window, both ways -----------------------------------------
    for mode in bare bare-frames; do
        args=()
        [[ $mode == bare-frames ]] && args=(--every-frame)
        "$bare" "${args[@]}" 2>/dev/null &
        pid=$!
        window_of "$pid"
        measure "$mode" "$pid" ""
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        sleep 0.3
    done

    # ---- the other map editor -----------------------------------------------
    if [[ -n $tiled ]]; then
        rm -rf "$E2E_WORK/tiled-home"
        mkdir -p "$E2E_WORK/tiled-home"
        HOME="$E2E_WORK/tiled-home" XDG_CONFIG_HOME="$E2E_WORK/tiled-home/.config" "$tiled" "$tiled_map" \
            >/dev/null 2>&1 &
        pid=$!
        window_of "$pid"
        sleep 2  # it keeps laying itself out for a while after the window shows
        window_of "$pid"
        measure tiled "$pid" tiled_press
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        sleep 0.5
    fi
done

figure() {  # figure PROGRAM FIGURE UNIT
    if [[ -s $results/$1.$2 ]]; then
        echo "$(median_range <"$results/$1.$2") $3"
    else
        echo "-"
    fi
}
programs=(tessel tiled bare bare-frames)
titles=("TESSEL" "Tiled" "bare SDL2, waiting" "bare SDL2, every frame")
{
    echo
    echo "Side by side under Xvfb ${SCREEN_W}x${SCREEN_H}, $ROUNDS rounds: median (min-max)"
    [[ -n $tiled ]] || echo "(Tiled is not installed: its column is empty)"
    echo "CPU: utime + stime over ${STILL_SECONDS} s still / ${MOVE_SECONDS} s moving (20 moves a second)"
    echo
    printf '%-28s' "figure"
    printf ' | %-26s' "${titles[@]}"
    echo
    for row in "first:start to first picture:ms" "still:CPU, pointer still:%" "moving:CPU, pointer moving:%" \
        "latency:press to picture:ms" "memory:peak memory:MB"; do
        IFS=: read -r key label unit <<<"$row"
        printf '%-28s' "$label"
        for p in "${programs[@]}"; do printf ' | %-26s' "$(figure "$p" "$key" "$unit")"; done
        echo
    done
} | tee "$E2E_ART/side-by-side.txt"
