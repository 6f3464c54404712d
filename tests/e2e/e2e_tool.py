#!/usr/bin/env python3
"""Helpers for the real-window tests: reading the editor's picture out of a
screenshot, and building the map file that a scenario expects.

Screenshots arrive as binary PPM files of the window's area at full size.
The editor shows its 320 x 200 picture scaled by a whole factor k and centred
in the window (letterboxed), so logical pixel (x, y) is the k x k block whose
top-left corner is (offx + k*x, offy + k*y). The "logical" files written here
are 320 x 200 PPMs holding one pixel per block.

Commands:
  logical WINDOW.ppm K OFFX OFFY OUT.ppm    downsample the window to 320 x 200
  checkscale WINDOW.ppm K OFFX OFFY         every block uniform, margins black
  pixel L.ppm X Y                           colour as RRGGBB
  count L.ppm X1 Y1 X2 Y2 RRGGBB            how many pixels of that colour
  same A.ppm B.ppm X1 Y1 X2 Y2 [IGNORE]     exit 0 when the regions are equal;
                                            IGNORE is x1,y1,x2,y2 left out
  lines L.ppm RRGGBB                        grid lines mostly of that colour:
                                            "v k..." (x = 7 + 17k), "h j..." (y = 27 + 17j)
  cellfilled L.ppm VC VR                    exit 0 when the cell shows any
                                            pixel that is not background green
  map OUT [--text1 T] [--text2 T] [--levels a,b,c,d] [--cell col,row,code]...
                                            write the map file the editor
                                            should save (array columns 0..33)
  wholemap FILE                             exit 0 when FILE is a complete map
                                            as the editor writes it
  close WINDOW                              ask the window to close, as its
                                            close button does (WM_DELETE_WINDOW)
"""
import sys

GREEN = "00aa00"   # attribute 0 as the editor's palette shows it


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    # Header: P6, width, height, maxval, each separated by whitespace,
    # possibly with comments.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + width * height * 3]
    if len(pixels) != width * height * 3:
        raise SystemExit(f"{path}: short pixel data")
    return width, height, pixels


def write_ppm(path, width, height, pixels):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(pixels)


class Picture:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i:i + 3].hex()


def cmd_logical(args):
    width, height, pixels = read_ppm(args[0])
    k, offx, offy = int(args[1]), int(args[2]), int(args[3])
    if offx + 320 * k > width or offy + 200 * k > height or offx < 0 or offy < 0:
        raise SystemExit(f"picture {width}x{height} cannot hold 320x200 at scale {k}, offset {offx},{offy}")
    out = bytearray()
    half = k // 2
    for y in range(200):
        row = (offy + y * k + half) * width
        for x in range(320):
            i = (row + offx + x * k + half) * 3
            out += pixels[i:i + 3]
    write_ppm(args[4], 320, 200, bytes(out))


def cmd_checkscale(args):
    width, height, pixels = read_ppm(args[0])
    k, offx, offy = int(args[1]), int(args[2]), int(args[3])
    problems = []
    stride = width * 3
    # Inside the picture: every screen row equals the first row of its block,
    # and every row is made of runs of k equal pixels.
    for y in range(200):
        top = (offy + y * k) * stride
        first = pixels[top + offx * 3: top + (offx + 320 * k) * 3]
        expanded = b"".join(first[x * k * 3: x * k * 3 + 3] * k for x in range(320))
        if expanded != first:
            problems.append(f"logical row {y}: pixels within a block differ horizontally")
        for dy in range(1, k):
            line = (offy + y * k + dy) * stride
            if pixels[line + offx * 3: line + (offx + 320 * k) * 3] != first:
                problems.append(f"logical row {y}: screen row {dy} of the block differs")
                break
        if len(problems) > 5:
            break
    # Outside the picture: the letterbox is black.
    black = b"\0\0\0"
    for y in range(height):
        line = y * stride
        inside_rows = offy <= y < offy + 200 * k
        if inside_rows:
            margins = pixels[line: line + offx * 3] + pixels[line + (offx + 320 * k) * 3: line + stride]
        else:
            margins = pixels[line: line + stride]
        if margins and margins != black * (len(margins) // 3):
            problems.append(f"screen row {y}: letterbox not black")
            break
    for p in problems[:6]:
        print(p)
    sys.exit(1 if problems else 0)


def parse_box(text):
    x1, y1, x2, y2 = (int(v) for v in text.split(","))
    return x1, y1, x2, y2


def cmd_pixel(args):
    print(Picture(args[0]).at(int(args[1]), int(args[2])))


def cmd_count(args):
    pic = Picture(args[0])
    x1, y1, x2, y2 = (int(v) for v in args[1:5])
    colour = args[5].lower()
    print(sum(1 for y in range(y1, y2 + 1) for x in range(x1, x2 + 1) if pic.at(x, y) == colour))


def cmd_same(args):
    a, b = Picture(args[0]), Picture(args[1])
    x1, y1, x2, y2 = (int(v) for v in args[2:6])
    ignore = parse_box(args[6]) if len(args) > 6 else None
    differ = []
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            if ignore and ignore[0] <= x <= ignore[2] and ignore[1] <= y <= ignore[3]:
                continue
            if a.at(x, y) != b.at(x, y):
                differ.append((x, y))
    if differ:
        print(f"{len(differ)} pixels differ, first at {differ[0]}: {a.at(*differ[0])} vs {b.at(*differ[0])}")
        sys.exit(1)


def cmd_lines(args):
    pic = Picture(args[0])
    colour = args[1].lower()
    # A dotted line (every other pixel) along a full grid line gives about 85
    # pixels vertically and 153 horizontally; a crossing line gives 1.
    vertical = [k for k in range(19)
                if sum(1 for y in range(27, 198) if pic.at(7 + 17 * k, y) == colour) >= 50]
    horizontal = [j for j in range(11)
                  if sum(1 for x in range(7, 314) if pic.at(x, 27 + 17 * j) == colour) >= 90]
    print("v " + " ".join(map(str, vertical)))
    print("h " + " ".join(map(str, horizontal)))


def cmd_cellfilled(args):
    pic = Picture(args[0])
    vc, vr = int(args[1]), int(args[2])
    x0, y0 = 8 + 17 * vc, 28 + 17 * vr
    other = sum(1 for y in range(y0, y0 + 16) for x in range(x0, x0 + 16) if pic.at(x, y) != GREEN)
    print(other)
    sys.exit(0 if other else 1)


def field(value):
    return str(value) if value < 0 or value > 9 else "0" + str(value)


def cmd_map(args):
    out = args[0]
    text1 = text2 = b""
    levels = [0, 0, 0, 59]
    grid = [[0] * 34 for _ in range(30)]
    i = 1
    while i < len(args):
        option, value = args[i], args[i + 1]
        i += 2
        if option == "--text1":
            text1 = value.encode("latin-1")
        elif option == "--text2":
            text2 = value.encode("latin-1")
        elif option == "--levels":
            levels = [int(v) for v in value.split(",")]
        elif option == "--cell":
            col, row, code = (int(v) for v in value.split(","))
            grid[row][col] = code
        else:
            raise SystemExit(f"unknown option {option}")
    lines = [b"1", text1, text2, ",".join(field(v) for v in levels).encode()]
    lines += [",".join(field(v) for v in row).encode() for row in grid]
    with open(out, "wb") as f:
        f.write(b"\r\n".join(lines))


def cmd_wholemap(args):
    with open(args[0], "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    problems = []
    if len(lines) != 34:
        problems.append(f"{len(lines)} lines")
    else:
        if lines[0] != b"1":
            problems.append("format line")
        if len(lines[3].split(b",")) != 4:
            problems.append("level numbers")
        for n, row in enumerate(lines[4:]):
            fields = row.split(b",")
            if len(fields) != 34 or any(len(v) != 2 for v in fields):
                problems.append(f"row {n}")
    if problems:
        raise SystemExit(f"{args[0]} ({len(data)} bytes) is not a whole map: {', '.join(problems)}")


def cmd_close(args):
    import ctypes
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
        raise SystemExit("cannot open the display")
    window = int(args[0])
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


COMMANDS = {
    "logical": cmd_logical, "checkscale": cmd_checkscale, "pixel": cmd_pixel,
    "count": cmd_count, "same": cmd_same, "lines": cmd_lines,
    "cellfilled": cmd_cellfilled, "map": cmd_map, "wholemap": cmd_wholemap,
    "close": cmd_close,
}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        raise SystemExit(__doc__)
    COMMANDS[sys.argv[1]](sys.argv[2:])
