#!/usr/bin/env bash
# Real-window smoke test: the editor starts on a virtual X display, its window
# shows the editor's screen at a whole scale, and the window's close button
# ends it with status 0.
#   smoke_e2e.sh <path of tessel> [artifacts folder]
# Needs Xvfb, xdotool, ImageMagick and python3 (Debian: xvfb xdotool imagemagick python3).
set -euo pipefail
close_tool="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/e2e_tool.py"

if [[ $# -lt 1 ]]; then
    echo "usage: $0 <path of tessel> [artifacts folder]" >&2
    exit 2
fi
binary=$(readlink -f "$1")
artifacts=${2:-e2e-artifacts}
mkdir -p "$artifacts"
artifacts=$(readlink -f "$artifacts")

for tool in Xvfb xdotool import convert python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool: apt-get install -y xvfb xdotool imagemagick python3" >&2
        exit 1
    fi
done
[[ -x "$binary" ]] || { echo "no editor at $binary" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    echo "--- editor output:" >&2
    cat "$artifacts/stdout.txt" "$artifacts/stderr.txt" >&2 2>/dev/null || true
    exit 1
}

xvfb_pid=""
editor_pid=""
cleanup() {
    if [[ -n "$editor_pid" ]] && kill -0 "$editor_pid" 2>/dev/null; then kill "$editor_pid" 2>/dev/null || true; fi
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The server picks a free display number itself and writes it to fd 3, so
# tests running side by side never share a display.
display_file="$artifacts/display.txt"
: >"$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >"$artifacts/xvfb.txt" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [[ -s "$display_file" ]] && break
    sleep 0.1
done
[[ -s "$display_file" ]] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
for _ in $(seq 1 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not answer on $DISPLAY"

# The editor finds its sheet in the current directory, as it would on a user's machine.
cd "$(dirname "$binary")"
# Under AddressSanitizer, memory errors still fail the run; the leak report is
# left out because the desktop's own libraries (D-Bus, GL) keep allocations to the end.
started=$(date +%s%N)
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$binary" >"$artifacts/stdout.txt" 2>"$artifacts/stderr.txt" &
editor_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^TESSEL$' | head -n 1) || true
[[ -n "$window" ]] || fail "the editor's window did not appear"

eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
(( WIDTH % 320 == 0 && HEIGHT % 200 == 0 && WIDTH / 320 == HEIGHT / 200 )) ||
    fail "window ${WIDTH}x${HEIGHT} is not a whole multiple of 320x200"

# Wait until the first screen is presented: the map background (attribute 0
# shows green) covers much of the window.
shot="$artifacts/smoke.png"
green=0
for _ in $(seq 1 50); do
    import -window root "$shot"
    convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artifacts/window.png"
    green=$(convert "$artifacts/window.png" -fill black +opaque '#00AA00' -fill white -opaque '#00AA00' \
        -colorspace Gray -format '%[fx:mean]' info:)
    if python3 -c "import sys; sys.exit(0 if float('$green') > 0.3 else 1)"; then
        echo "first screen seen $(( ($(date +%s%N) - started) / 1000000 )) ms after the start (screenshot interval included)"
        break
    fi
    sleep 0.2
done
python3 -c "import sys; sys.exit(0 if float('$green') > 0.3 else 1)" ||
    fail "the window does not show the map background (green share $green)"
colours=$(convert "$artifacts/window.png" -format '%k' info:)
(( colours >= 4 )) || fail "the window shows only $colours colours"
echo "window shows $colours colours, green share $green"

# The close button: the desktop asks the window to close (WM_DELETE_WINDOW).
python3 "$close_tool" close "$window"

status=""
for _ in $(seq 1 100); do
    if ! kill -0 "$editor_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if kill -0 "$editor_pid" 2>/dev/null; then
    fail "the editor did not end within 10 s of the close request"
fi
status=0
wait "$editor_pid" || status=$?
editor_pid=""
[[ "$status" -eq 0 ]] || fail "the editor ended with status $status after the close button"
echo "PASS: window shown, closed with status 0 (screenshot $shot)"
