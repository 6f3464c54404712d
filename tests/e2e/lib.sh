#!/usr/bin/env bash
# The harness of the real-window tests: a private X server (Xvfb), the real
# editor in a window of it, and xdotool moving and pressing as a person would.
# A scenario script sources this file and calls e2e_setup "$@" first; its
# arguments are the tessel executable and the folder for artifacts. Every
# screenshot of a step is kept there as PNG, with the editor's output.
#
# Positions are the editor's own: logical pixels (x 0..319, y 0..199) of its
# 320 x 200 picture, which the window shows scaled by a whole factor and
# centred. Mouse units (x 0..639, y 0..199) are two per pixel horizontally.

set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TOOL="$E2E_DIR/e2e_tool.py"

# Colours of the editor's attributes as its palette shows them (RRGGBB).
COLOUR_BACKGROUND=00aa00   # attribute 0
COLOUR_RED=aa0000          # attribute 4: seam and band lines
COLOUR_GREY=aaaaaa         # attribute 7: grid, toolbar backgrounds
COLOUR_DARK=555555         # attribute 8: slot borders, button outlines

# Where the pointer rests while a picture is checked: beside the map view,
# outside every region that reacts (toolbar, map area, the four edges).
PARK_X=3
PARK_Y=100
PARK_BOX="0,92,11,108"     # what the resting crosshair may cover

HOLD_MS=${E2E_HOLD_MS:-120}   # how long a click holds its button
SETTLE_MS=120                 # after a release, before the next move

log() { printf '[%s %s] %s\n' "$(date +%T.%3N)" "${E2E_NAME:-e2e}" "$*" >&2; }

fail() {
    log "FAIL: $*"
    if [[ -n ${DISPLAY:-} && -n ${E2E_XVFB_PID:-} ]]; then
        e2e_shot "failure" >/dev/null 2>&1 || true
    fi
    exit 1
}

sleep_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }

# ---- set-up and clean-up ---------------------------------------------------

e2e_setup() {
    [[ $# -ge 2 ]] || { echo "usage: $0 TESSEL_BINARY ARTIFACTS_DIR" >&2; exit 2; }
    TESSEL=$(readlink -f "$1")
    E2E_NAME=$(basename "$0" .sh)
    E2E_ART="$2/$E2E_NAME"
    [[ -x $TESSEL ]] || { echo "no executable at $1" >&2; exit 2; }
    for tool in Xvfb xdotool import python3; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick python3)" >&2; exit 2; }
    done
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessel-e2e.XXXXXX")
    # Recovery files of a folder that cannot take them stay with the test.
    export XDG_STATE_HOME="$E2E_WORK/state"
    # The status line below the picture is off unless a scenario asks for it
    # (E2E_STATUS_LINE=1), so the picture is centred as it always was.
    export XDG_CONFIG_HOME="$E2E_WORK/config"
    mkdir -p "$XDG_CONFIG_HOME/tessel"
    if [[ ${E2E_STATUS_LINE:-0} == 1 ]]; then
        echo "status-line=on" >"$XDG_CONFIG_HOME/tessel/settings"
    else
        echo "status-line=off" >"$XDG_CONFIG_HOME/tessel/settings"
    fi
    E2E_SHOTS=0
    E2E_PID=
    E2E_XVFB_PID=
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    e2e_start_xvfb
}

e2e_cleanup() {
    local status=$?
    if [[ $status -ne 0 && -n ${E2E_PID:-} ]]; then
        # Whether the editor was still there tells a wrong picture from a lost window.
        if kill -0 "$E2E_PID" 2>/dev/null; then
            log "the editor was still running; its window: $(xwininfo -id "${E2E_WIN:-0}" 2>&1 | grep -E 'Map State|Width|Height' | tr -s ' \n' ' ')"
        else
            wait "$E2E_PID" 2>/dev/null
            log "the editor had ended with status $?"
        fi
    fi
    if [[ -n ${E2E_PID:-} ]] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null || true
        sleep 0.3
        kill -9 "$E2E_PID" 2>/dev/null || true
    fi
    if [[ -n ${E2E_XVFB_PID:-} ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [[ -d ${E2E_WORK:-} ]]; then
        cp "$E2E_WORK"/editor.out "$E2E_WORK"/editor.err "$E2E_ART"/ 2>/dev/null || true
        find "$E2E_WORK" -maxdepth 1 -type f ! -name '*.ppm' ! -name 'editor.*' ! -name display \
            -exec cp {} "$E2E_ART"/ \; 2>/dev/null || true
        rm -rf "$E2E_WORK"
    fi
    if [[ $status -eq 0 ]]; then
        log "PASS (artifacts in $E2E_ART)"
    else
        log "exit status $status (artifacts in $E2E_ART)"
    fi
    exit $status
}

# A display of our own: Xvfb picks a free number and tells it on a pipe.
e2e_start_xvfb() {
    local screen=${E2E_SCREEN:-1280x1024x24}
    local fdfile="$E2E_WORK/display"
    : >"$fdfile"  # an earlier server's number must not be read for this one's
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -br -noreset 3>"$fdfile" \
        >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s $fdfile ]] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
        sleep 0.05
    done
    [[ -s $fdfile ]] || fail "Xvfb gave no display number"
    DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
    export DISPLAY
    read -r SCREEN_W SCREEN_H < <(xdpyinfo 2>/dev/null | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }' || true)
    if [[ -z ${SCREEN_W:-} ]]; then
        SCREEN_W=${screen%%x*}
        local rest=${screen#*x}
        SCREEN_H=${rest%%x*}
    fi
    log "Xvfb on $DISPLAY, ${SCREEN_W}x${SCREEN_H}"
}

# Starts the editor in a fresh working folder (which has no default.pcx, so
# the sheet beside the executable is used), finds its window, works out the
# scale and gives the window the keyboard focus. Arguments go to the editor;
# E2E_WRAP (say "prlimit --fsize=2000 --") is put before it.
e2e_start_editor() {
    # shellcheck disable=SC2086
    (cd "$E2E_WORK" && exec ${E2E_WRAP:-} "$TESSEL" "$@" >"$E2E_WORK/editor.out" 2>"$E2E_WORK/editor.err") &
    E2E_PID=$!
    E2E_T0=$(date +%s.%N)
    local wid=
    local i
    for ((i = 0; i < 100; i++)); do
        kill -0 "$E2E_PID" 2>/dev/null || fail "the editor ended at start: $(cat "$E2E_WORK/editor.out" "$E2E_WORK/editor.err")"
        wid=$(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | head -1 || true)
        [[ -n $wid ]] || wid=$(xdotool search --onlyvisible --name '(?i)tessel' 2>/dev/null | head -1 || true)
        [[ -n $wid ]] && break
        sleep 0.1
    done
    [[ -n $wid ]] || fail "no editor window appeared within 10 s"
    E2E_WIN=$wid
    log "editor pid $E2E_PID, window $E2E_WIN \"$(xdotool getwindowname "$E2E_WIN" 2>/dev/null || true)\""
    e2e_geometry
    xdotool windowfocus --sync "$E2E_WIN" 2>/dev/null || xdotool windowfocus "$E2E_WIN" || true
}

# Window position and size; the scale is the largest whole factor that fits
# the window, and the picture is centred in it.
e2e_geometry() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$E2E_WIN")
    WIN_X=$(sed -n 's/^X=//p' <<<"$geometry")
    WIN_Y=$(sed -n 's/^Y=//p' <<<"$geometry")
    WIN_W=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    WIN_H=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    # With the status line the picture and its 29-row strip are centred together.
    local rows=200
    [[ ${E2E_STATUS_LINE:-0} == 1 ]] && rows=229
    local kx=$((WIN_W / 320)) ky=$((WIN_H / rows))
    SCALE=$((kx < ky ? kx : ky))
    ((SCALE >= 1)) || fail "window ${WIN_W}x${WIN_H} is smaller than 320x$rows"
    OFF_X=$(((WIN_W - 320 * SCALE) / 2))
    OFF_Y=$(((WIN_H - rows * SCALE) / 2))
    log "window ${WIN_W}x${WIN_H} at ${WIN_X},${WIN_Y}: scale $SCALE, picture at +${OFF_X}+${OFF_Y}"
}

# The scale the editor should pick for this desktop: the largest whole
# factor for which 320k x 200k fits.
desktop_scale() {
    local kx=$((SCREEN_W / 320)) ky=$((SCREEN_H / 200))
    echo $((kx < ky ? kx : ky))
}

# ---- pointer and keys ------------------------------------------------------

# Screen coordinates of the centre of logical pixel (x, y).
screen_x() { echo $((WIN_X + OFF_X + $1 * SCALE + SCALE / 2)); }
screen_y() { echo $((WIN_Y + OFF_Y + $1 * SCALE + SCALE / 2)); }

# E2E_POINTER_NUDGE=1 follows every move with a click of the "back" button
# (X button 8), which the editor ignores (the wheel would move the view). It
# is only a diagnostic aid: SDL's global pointer position under X11 is
# refreshed from raw input events, which the synthetic moves of xdotool do not
# produce, while button events do.
nudge() { [[ ${E2E_POINTER_NUDGE:-0} != 1 ]] || xdotool click 8; }

# (No --sync: xdotool then waits up to 15 s for a move to where the pointer
# already is. Requests reach the server in order anyway.)
move_to() {
    xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
    nudge
}

# Moves to mouse units (x 0..639, y 0..199), the middle of that unit.
move_to_units() {
    local sx=$((WIN_X + OFF_X + ($1 * SCALE + SCALE / 2) / 2))
    xdotool mousemove "$sx" "$(screen_y "$2")"
    nudge
}

# Moves to screen coordinates, which may lie outside the window.
move_to_screen() { xdotool mousemove "$1" "$2"; nudge; }

press() { xdotool mousedown "${1:-1}"; }
release() { xdotool mouseup "${1:-1}"; }

# click X Y [BUTTON] [HOLD_MS]: move, press, hold, release, let the editor
# see the release (it puts the pointer back after some clicks).
click() {
    local x=$1 y=$2 button=${3:-1} hold=${4:-$HOLD_MS}
    move_to "$x" "$y"
    sleep_ms 30
    press "$button"
    sleep_ms "$hold"
    release "$button"
    sleep_ms "$SETTLE_MS"
}

# drag BUTTON X1 Y1 X2 Y2 [STEP_PIXELS] [STEP_MS]: press at the first point,
# move in small steps to the second, release there.
drag() {
    local button=$1 x1=$2 y1=$3 x2=$4 y2=$5 step=${6:-3} step_ms=${7:-25}
    move_to "$x1" "$y1"
    sleep_ms 30
    press "$button"
    sleep_ms 80
    local dx=$((x2 - x1)) dy=$((y2 - y1))
    local length=$((${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}))
    local n=$(((length + step - 1) / step))
    local i
    for ((i = 1; i <= n; i++)); do
        move_to $((x1 + dx * i / n)) $((y1 + dy * i / n))
        sleep_ms "$step_ms"
    done
    sleep_ms 80
    release "$button"
    sleep_ms "$SETTLE_MS"
}

park() { move_to "$PARK_X" "$PARK_Y"; sleep_ms 60; }

type_text() { xdotool type --delay 60 -- "$1"; sleep_ms 100; }
key() { xdotool key --delay 60 "$@"; sleep_ms 100; }

# Toolbar slot s: its inside is x 17s+8..17s+23, y 8..23.
slot_x() { echo $((17 * $1 + 15)); }
click_slot() { click "$(slot_x "$1")" 15 "${2:-1}"; }

# View cell (vc, vr): the square (17vc+8, 17vr+28)-(17vc+23, 17vr+43).
cell_x() { echo $((17 * $1 + 15)); }
cell_y() { echo $((17 * $1 + 35)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$2")" "${3:-1}"; }

# The message box's buttons, ROWS text rows beyond the first: "ACCEPT"
# (117, 8 rows + 119)-(204, 8 rows + 136) alone, or the question's "ACCEPT"
# and "CANCEL" side by side.
BOX_ACCEPT_X=160
QUESTION_CANCEL_X=200
box_button_y() { echo $((8 * $1 + 127)); }
click_box_accept() { click "$BOX_ACCEPT_X" "$(box_button_y "$1")"; }
click_question_cancel() { click "$QUESTION_CANCEL_X" "$(box_button_y "$1")"; }

# The text entry dialog's "ACCEPT" (71,111)-(158,128) and "CANCEL" (161,111)-(248,128).
click_entry_button() {
    case $1 in
        accept) click 114 119 ;;
        cancel) click 204 119 ;;
        *) fail "click_entry_button: no button $1" ;;
    esac
}

# ---- pictures --------------------------------------------------------------

# grab OUT.ppm: the editor's 320 x 200 picture as it is on the screen now.
grab() {
    local window="$E2E_WORK/window.ppm"
    import -window root -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -depth 8 "ppm:$window"
    python3 "$E2E_TOOL" logical "$window" "$SCALE" "$OFF_X" "$OFF_Y" "$1"
}

# e2e_shot NAME: keeps a screenshot of the whole screen as a numbered PNG in
# the artifacts and the logical picture in $SHOT (a PPM) for checks.
e2e_shot() {
    E2E_SHOTS=$((E2E_SHOTS + 1))
    local png
    png=$(printf '%s/%02d-%s.png' "$E2E_ART" "$E2E_SHOTS" "$1")
    import -window root -depth 8 "$png"
    local window="$E2E_WORK/window.ppm"
    convert "$png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -depth 8 "ppm:$window"
    SHOT="$E2E_WORK/shot-$E2E_SHOTS.ppm"
    python3 "$E2E_TOOL" logical "$window" "$SCALE" "$OFF_X" "$OFF_Y" "$SHOT"
    log "screenshot $(basename "$png")"
}

pixel() { python3 "$E2E_TOOL" pixel "${3:-$SHOT}" "$1" "$2"; }

# wait_until TIMEOUT_S DESCRIPTION COMMAND...: retries COMMAND until it
# succeeds; fails the scenario after the timeout.
wait_until() {
    local timeout=$1 what=$2
    shift 2
    local deadline
    deadline=$(awk -v now="$(date +%s.%N)" -v t="$timeout" 'BEGIN { printf "%.3f", now + t }')
    while true; do
        if "$@"; then return 0; fi
        if awk -v now="$(date +%s.%N)" -v d="$deadline" 'BEGIN { exit !(now > d) }'; then
            fail "timed out after ${timeout}s waiting for: $what"
        fi
        kill -0 "$E2E_PID" 2>/dev/null || fail "the editor ended while waiting for: $what"
        sleep 0.1
    done
}

# True when logical pixel (x, y) on the screen now has the colour.
pixel_is() {
    local now="$E2E_WORK/now.ppm"
    grab "$now"
    [[ $(pixel "$1" "$2" "$now") == "$3" ]]
}
pixel_is_not() {
    local now="$E2E_WORK/now.ppm"
    grab "$now"
    [[ $(pixel "$1" "$2" "$now") != "$3" ]]
}

# True when the screen now equals the picture REF in the region (the resting
# pointer's box left out).
screen_matches() {
    local ref=$1 x1=$2 y1=$3 x2=$4 y2=$5
    local now="$E2E_WORK/now.ppm"
    grab "$now"
    python3 "$E2E_TOOL" same "$ref" "$now" "$x1" "$y1" "$x2" "$y2" "$PARK_BOX" >/dev/null
}
screen_differs() { ! screen_matches "$@"; }

expect_pixel() {
    local got
    got=$(pixel "$1" "$2")
    [[ $got == "$3" ]] || fail "pixel ($1,$2) is $got, expected $3${4:+ ($4)}"
}

# The outline of the message box's "ACCEPT" button (colour 8) for a message of
# ROWS text rows beyond the first: (117, 8 rows + 119)-(204, 8 rows + 136).
message_box_up() { pixel_is 117 $((8 * $1 + 127)) "$COLOUR_DARK" && pixel_is 204 $((8 * $1 + 127)) "$COLOUR_DARK"; }
# The message box as a question: "ACCEPT" (71, 8 rows + 119)-(158, ...) and
# "CANCEL" (161, ...)-(248, 8 rows + 136).
question_box_up() { pixel_is 71 $((8 * $1 + 127)) "$COLOUR_DARK" && pixel_is 248 $((8 * $1 + 127)) "$COLOUR_DARK"; }
question_box_gone() { pixel_is_not 71 $((8 * $1 + 127)) "$COLOUR_DARK"; }
# The two buttons of the text entry dialog: (71,111)-(158,128), (161,111)-(248,128).
text_entry_up() { pixel_is 71 120 "$COLOUR_DARK" && pixel_is 248 120 "$COLOUR_DARK"; }
text_entry_gone() { pixel_is_not 71 120 "$COLOUR_DARK"; }
# A message box of one or two text lines, such as an error box.
error_box_up() { message_box_up 0 || message_box_up 1; }
# The entry boxes of the menu: (101, 17i+70)-(218, 17i+87).
menu_up() { pixel_is 101 78 "$COLOUR_DARK" && pixel_is 218 163 "$COLOUR_DARK"; }

# ---- the editor's dialogs, as a person uses them ---------------------------

# Waits for the title box and dismisses it with a click on "ACCEPT".
dismiss_title() {
    wait_until 15 "the title box" message_box_up 1
    e2e_shot "title"
    click_box_accept 1
    wait_until 5 "the title box to close" pixel_is_not 117 135 "$COLOUR_DARK"
    park
}

open_menu() {
    click_slot 17
    wait_until 5 "the menu" menu_up
}

# Menu entry i (0 NEW MAP .. 5 EXIT EDITOR): the middle of its mouse band.
click_menu_entry() { click 160 $((17 * $1 + 78)); }

close_menu() {
    click 209 59
    wait_until 5 "the menu to close" pixel_is_not 101 78 "$COLOUR_DARK"
}

# enter_text TEXT [accept|enter|cancel|escape]: types into the open text entry
# dialog and confirms or cancels it.
enter_text() {
    local text=$1 how=${2:-enter}
    wait_until 5 "the text entry dialog" text_entry_up
    [[ -z $text ]] || type_text "$text"
    local label=${text//[^A-Za-z0-9]/_}
    e2e_shot "typed-${label:0:20}"
    case $how in
        enter) key Return ;;
        escape) key Escape ;;
        accept | cancel) click_entry_button "$how" ;;
        *) fail "enter_text: unknown way $how" ;;
    esac
}

# menu_command ENTRY [TEXT] [HOW]: with the menu open, runs an entry; the
# entries that ask for a text get TEXT typed.
menu_command() {
    local entry=$1
    click_menu_entry "$entry"
    if ((entry >= 1 && entry <= 4)); then
        enter_text "${2:-}" "${3:-enter}"
        wait_until 5 "the text entry dialog to close" text_entry_gone
    fi
    sleep_ms 150
}

# save_map NAME: menu, "SAVE MAP", NAME, Enter, close the menu; waits for the file.
save_map() {
    open_menu
    menu_command 2 "$1"
    close_menu
    park
    local file="$E2E_WORK/${1^^}"
    wait_until 5 "the map file $file" test -f "$file"
}

# expect_map_file NAME EXPECTED: the saved file's bytes equal the expected file.
expect_map_file() {
    local file="$E2E_WORK/${1^^}"
    cp "$2" "$E2E_ART/expected-${1^^}"
    if ! cmp -s "$file" "$2"; then
        diff <(tr '\r' '~' <"$2") <(tr '\r' '~' <"$file") | head -20 >&2 || true
        fail "the saved file $1 differs from the expected bytes"
    fi
    log "map file $1 matches the expected $(wc -c <"$2") bytes"
}

# expected_map OUT [--text1 T] [--text2 T] [--levels a,b,c,d] [--cell col,row,code]...
expected_map() { python3 "$E2E_TOOL" map "$@"; }

# Waits for the editor to end and sets EXIT_STATUS (not in a subshell: only
# this shell can wait for its child).
wait_for_exit() {
    local timeout=${1:-10} i
    for ((i = 0; i < timeout * 10; i++)); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_PID" 2>/dev/null && fail "the editor did not end within ${timeout}s"
    EXIT_STATUS=0
    wait "$E2E_PID" || EXIT_STATUS=$?
    E2E_PID=
}

editor_alive() { kill -0 "$E2E_PID" 2>/dev/null; }

# The window's close button: the desktop asks the window to close.
request_close() { python3 "$E2E_TOOL" close "$E2E_WIN"; }

# True when the editor's window has this title.
window_title_is() { [[ $(xdotool getwindowname "$E2E_WIN" 2>/dev/null) == "$1" ]]; }

# The usual start of a scenario: set-up, the editor running, the title box
# dismissed.
e2e_begin() {
    e2e_setup "$@"
    e2e_start_editor
    dismiss_title
}
