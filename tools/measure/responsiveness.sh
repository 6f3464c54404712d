#!/usr/bin/env bash
# Measures how the real SDL2 build responds under Xvfb, as a person would
# notice it, and prints a table of the figures:
#   - time from process start to the first picture on the screen, against a
#     bare SDL2 program that opens a window of the same size and presents one
#     scaled 320 x 200 frame (programs/measure/bare_window.cpp), in the same run;
#   - idle CPU with the pointer still: the title box, the main loop, the open
#     menu, the text entry dialog and an error box;
#   - time from a button press to the changed picture on the screen: placing
#     a piece, a toolbar button, a menu entry and the "ACCEPT" button;
#   - peak resident memory (VmHWM).
#
# usage: tools/measure/responsiveness.sh [BUILD_DIR]
#   BUILD_DIR    a configured build folder (default: build); the targets
#                tessel, bare_window and x_probe are built in it
#   IDLE_SECONDS how long each idle figure is taken over (default 10)
#   STARTS       start-up runs of each program (default 5; the median counts)
#   E2E_POINTER_NUDGE=1 / X_PROBE_NUDGE=1: follow synthetic pointer moves with
#                a wheel turn (see tests/e2e/lib.sh); needed while the SDL
#                backend reads the pointer from SDL's global state
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
IDLE_SECONDS=${IDLE_SECONDS:-10}
STARTS=${STARTS:-5}

cmake --build "$build" --target tessel bare_window x_probe >/dev/null
probe="$build/programs/measure/x_probe"
bare="$build/programs/measure/bare_window"
[[ -x $probe && -x $bare ]] || { echo "bare_window and x_probe need SDL2 and X11 development files" >&2; exit 2; }

# The e2e harness gives a private Xvfb, the editor's window and the pointer.
# shellcheck source=../../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
e2e_setup "$build/tessel" "$build/measure"
[[ ${E2E_POINTER_NUDGE:-0} == 1 ]] && export X_PROBE_NUDGE=1

# shellcheck source=measure_lib.sh
source "$root/tools/measure/measure_lib.sh"

declare -a rows=()
row() { rows+=("$(printf '%-50s %12s %14s  %s' "$1" "$2" "$3" "$4")"); }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "ok" : "MISSED" }'; }

# ---- start-up --------------------------------------------------------------
log "start-up: $STARTS runs each of the bare SDL2 window and the editor"
run_dir="$E2E_WORK/run"
mkdir -p "$run_dir"
: >"$E2E_WORK/bare.times"
: >"$E2E_WORK/tessel.times"
# For comparison, the bare window again with SDL's software renderer and no
# accelerated window surface (no OpenGL libraries loaded at all).
software=(env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
: >"$E2E_WORK/bare-software.times"
for ((i = 0; i < STARTS; i++)); do
    first_picture "$bare" >>"$E2E_WORK/bare.times"
    sleep 0.3
    first_picture "$build/tessel" >>"$E2E_WORK/tessel.times"
    sleep 0.3
    first_picture "${software[@]}" "$bare" >>"$E2E_WORK/bare-software.times"
    sleep 0.3
done
times() { tr '\n' ' ' <"$E2E_WORK/$1.times"; }
bare_ms=$(median <"$E2E_WORK/bare.times")
tessel_ms=$(median <"$E2E_WORK/tessel.times")
software_ms=$(median <"$E2E_WORK/bare-software.times")
ratio=$(awk -v a="$tessel_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')
log "bare window: $(times bare)ms; editor: $(times tessel)ms; bare, software renderer: $(times bare-software)ms"
row "start to first picture, bare SDL2 window" "${bare_ms} ms" "-" "median of $STARTS: $(times bare)"
row "start to first picture, editor (title)" "${tessel_ms} ms" "<= 1.3 x bare" "median of $STARTS: $(times tessel)"
row "  ratio editor / bare" "$ratio" "1.30" "$(verdict "$ratio" 1.3)"
row "  (bare window, software renderer)" "${software_ms} ms" "-" "median of $STARTS: $(times bare-software)"
software_ratio=$(awk -v a="$tessel_ms" -v b="$software_ms" 'BEGIN { printf "%.2f", a / b }')
row "  (ratio editor / bare with software renderer)" "$software_ratio" "-" "the same renderer on both sides"

# The bare window's own peak memory, for scale.
"$bare" 2>/dev/null &
bare_pid=$!
sleep 1.5
bare_peak=$(peak_mb_of "$bare_pid")
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true
"${software[@]}" "$bare" 2>/dev/null &
bare_pid=$!
sleep 1.5
bare_software_peak=$(peak_mb_of "$bare_pid")
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true
sleep 0.3

# ---- the editor, running ---------------------------------------------------
e2e_start_editor
xvfb_pid=$E2E_XVFB_PID

idle_cpu() {  # idle_cpu LABEL: both processes over IDLE_SECONDS, pointer still
    sleep 1  # let the last change settle
    local e0 x0 e1 x1
    e0=$(cpu_ticks "$E2E_PID")
    x0=$(cpu_ticks "$xvfb_pid")
    sleep "$IDLE_SECONDS"
    e1=$(cpu_ticks "$E2E_PID")
    x1=$(cpu_ticks "$xvfb_pid")
    local editor xserver
    editor=$(awk -v d=$((e1 - e0)) -v hz="$clock_ticks" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
    xserver=$(awk -v d=$((x1 - x0)) -v hz="$clock_ticks" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
    row "idle CPU, $1" "${editor} %" "< 2 %" "$(verdict "$editor" 1.99) (X server ${xserver} %)"
    log "idle $1: editor $editor %, Xvfb $xserver %"
}

# press_latency LABEL PX PY COUNT DPX DPY X1 Y1 X2 Y2: presses at logical
# pixel (PX, PY) (then DPX, DPY further each time) and watches the logical
# rectangle (X1,Y1)-(X2,Y2) (moved along the same way).
press_latency() {
    local label=$1 px=$2 py=$3 count=$4 dpx=$5 dpy=$6 x1=$7 y1=$8 x2=$9 y2=${10}
    local out
    out=$("$probe" latency "$(screen_x "$px")" "$(screen_y "$py")" 1 \
        $((WIN_X + OFF_X + x1 * SCALE)) $((WIN_Y + OFF_Y + y1 * SCALE)) \
        $(((x2 - x1 + 1) * SCALE)) $(((y2 - y1 + 1) * SCALE)) \
        "$count" $((dpx * SCALE)) $((dpy * SCALE)) "$HOLD_MS" || true)
    echo "$out" >"$E2E_ART/latency-${label// /-}.txt"
    local med max
    med=$(sed -n 's/^median_ms //p' <<<"$out")
    max=$(sed -n 's/^max_ms //p' <<<"$out")
    local seen
    seen=$(sed -n 's/^seen //p' <<<"$out")
    if [[ -z $med ]]; then
        row "press to picture, $label" "no change" "<= 16.7 ms" "MISSED (nothing changed within 2 s)"
    else
        row "press to picture, $label" "${med} ms" "<= 16.7 ms" "$(verdict "$max" 16.7); max ${max} ms, seen ${seen}"
    fi
    log "latency $label: median ${med:-?} ms, max ${max:-?} ms (${seen:-none})"
    sleep "$(awk -v ms="$SETTLE_MS" 'BEGIN { print ms / 1000 }')"
}

wait_until 15 "the title box" message_box_up 1
move_to 160 60
idle_cpu "title box (message box)"
press_latency "ACCEPT of the title box" 160 135 1 0 0 117 127 204 144
wait_until 5 "the title box to close" pixel_is_not 117 135 "$COLOUR_DARK"
move_to 160 60
idle_cpu "main loop"

# Piece 3 (selected at start) into ten empty cells of view row 6.
press_latency "placing a piece" "$(cell_x 1)" "$(cell_y 6)" 10 17 0 25 130 40 145
# The first level number: each press steps it and flashes the slot.
press_latency "toolbar button (level number)" "$(slot_x 12)" 15 5 0 0 212 8 227 23

open_menu
move_to 160 100
idle_cpu "open menu"
press_latency "menu entry (highlight)" 160 129 1 0 0 101 121 218 138
wait_until 5 "the text entry dialog" text_entry_up
move_to 160 100
idle_cpu "text entry dialog"
key Escape
wait_until 5 "the text entry dialog to close" text_entry_gone

click_menu_entry 1
enter_text "nosuch.map" enter
wait_until 5 "the error box" error_box_up
move_to 160 60
idle_cpu "error box (message box)"
key Return
wait_until 5 "the menu to come back" menu_up
close_menu

peak_kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$E2E_PID/status")
rss_kb=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$E2E_PID/status")
peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
row "peak resident memory (VmHWM)" "${peak_mb} MB" "< 40 MB" "$(verdict "$peak_mb" 39.99); now $(awk -v k="$rss_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB"
row "  (bare window: default / software renderer)" "${bare_peak} MB" "-" "${bare_software_peak} MB with the software renderer"

{
    echo
    echo "TESSEL responsiveness under Xvfb ${SCREEN_W}x${SCREEN_H}, window ${WIN_W}x${WIN_H} (scale $SCALE)"
    echo "Start-up: x_probe starts the program and samples rows of the screen until a pixel is not black."
    echo "Latency: x_probe presses through XTest and compares the watched region by XGetImage about"
    echo "every 0.3 ms; idle CPU: utime + stime from /proc over ${IDLE_SECONDS} s (resolution 1/${clock_ticks} s)."
    [[ ${X_PROBE_NUDGE:-0} == 1 ]] && echo "Pointer moves were followed by a wheel turn (E2E_POINTER_NUDGE=1)."
    echo
    printf '%-50s %12s %14s  %s\n' "figure" "value" "target" "verdict"
    printf '%s\n' "${rows[@]}"
} | tee "$E2E_ART/figures.txt"
