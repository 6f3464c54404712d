#!/usr/bin/env bash
# Real-window smoke test: the editor starts on a virtual X display, its window
# shows the editor's screen at a whole scale, and the window's close button
# ends it with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"
# The sheet in the folder the editor starts in, as on a level designer's machine.
cp "$(dirname "$TESSEL")/default.pcx" "$E2E_WORK/"
started=$(date +%s%N)
e2e_start_editor
((WIN_W % 320 == 0 && WIN_H % 200 == 0 && WIN_W / 320 == WIN_H / 200)) ||
    fail "window ${WIN_W}x${WIN_H} is not a whole multiple of 320x200"

# Wait until the first screen is presented: the map background (attribute 0
# shows green) covers much of the picture.
green_share() {
    python3 "$E2E_TOOL" count "$1" 0 0 319 199 "$COLOUR_BACKGROUND" | awk '{ printf "%.3f", $1 / 64000 }'
}
first_screen_shown() {
    local now="$E2E_WORK/now.ppm"
    grab "$now"
    awk -v share="$(green_share "$now")" 'BEGIN { exit !(share > 0.3) }'
}
wait_until 10 "the map background on the first screen" first_screen_shown
log "first screen seen $((($(date +%s%N) - started) / 1000000)) ms after the start (screenshot interval included)"
e2e_shot "first-screen"
colours=$(convert "$SHOT" -format '%k' info:)
((colours >= 4)) || fail "the window shows only $colours colours"
log "window shows $colours colours, green share $(green_share "$SHOT")"

# The close button: the desktop asks the window to close (WM_DELETE_WINDOW).
python3 - "$E2E_WIN" <<'EOF'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF

wait_for_exit 10
((EXIT_STATUS == 0)) || fail "the editor ended with status $EXIT_STATUS after the close button"
log "window shown, closed with status 0"
