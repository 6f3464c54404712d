// Watches an X screen the way a person's eye would, with a clock in hand.
//
//   x_probe first-frame PROGRAM [ARGS...]
//       Starts PROGRAM and reports, in milliseconds from just before it was
//       started, when a top-level window was first mapped and when the first
//       picture that is not all black reached the screen (the screen is
//       expected to be black before, as Xvfb -br leaves it). Then ends the
//       program with SIGTERM. Rows across the whole screen are sampled, so the
//       window may lie anywhere.
//
//   x_probe latency X Y BUTTON WX WY WW WH COUNT DX DY [HOLD_MS]
//       COUNT times: moves the pointer to (X + i*DX, Y + i*DY) in screen
//       pixels, waits for the picture to settle, presses BUTTON and measures
//       how long until the region (WX + i*DX, WY + i*DY, WW x WH) changes on
//       the screen; holds the button HOLD_MS (default 120) and releases it.
//       Prints every sample and the minimum, median and maximum.
//       With X_PROBE_NUDGE=1 each move is followed by a turn of the scroll
//       wheel (SDL refreshes its global pointer position under X11 only on
//       raw input events, which synthetic moves do not make).
//
//   x_probe move X1 Y1 X2 Y2 PER_SECOND SECONDS
//       Moves the pointer PER_SECOND times a second for SECONDS seconds, to
//       and fro in even steps on the line from (X1, Y1) to (X2, Y2), as a
//       hand moving across a window does.
//
// Presses and moves go through the XTest extension (as xdotool's do), loaded
// at run time, so only the X11 development files are needed to build this.
// The screen is read with XGetImage in a tight loop; one look takes well under
// a millisecond for a small region, which is the resolution of the figures.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct XTest {
    using ButtonFn = int (*)(Display*, unsigned int, Bool, unsigned long);
    using MotionFn = int (*)(Display*, int, int, int, unsigned long);
    ButtonFn button = nullptr;
    MotionFn motion = nullptr;

    bool load() {
        void* lib = dlopen("libXtst.so.6", RTLD_NOW);
        if (!lib) lib = dlopen("libXtst.so", RTLD_NOW);
        if (!lib) return false;
        button = reinterpret_cast<ButtonFn>(dlsym(lib, "XTestFakeButtonEvent"));
        motion = reinterpret_cast<MotionFn>(dlsym(lib, "XTestFakeMotionEvent"));
        return button && motion;
    }
};

// The pixels of a screen region, as bytes that can be compared.
std::string grab(Display* display, int x, int y, int w, int h) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return {};
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

bool anyNonBlack(Display* display, int y, int width) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int x = 0; x < width && !found; ++x) found = (XGetPixel(image, x, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return found;
}

int firstFrame(Display* display, char** program) {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    for (int y = 0; y < height; y += 16) {
        if (anyNonBlack(display, y, width)) {
            std::fprintf(stderr, "x_probe: the screen is not black before the start (row %d)\n", y);
            return 1;
        }
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("x_probe: exec");
        _exit(127);
    }
    double mapped = -1, content = -1;
    int row = 0;
    while (msSince(start) < 20000 && content < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0) mapped = msSince(start);
        }
        // Sixteen rows spread over the screen a look, shifted by four rows each
        // time, so that even a small window is seen within a few looks.
        for (int i = 0; i < 16 && content < 0; ++i) {
            int y = (row + i * (height / 16)) % height;
            if (anyNonBlack(display, y, width)) content = msSince(start);
        }
        row = (row + 4) % (height / 16 > 0 ? height / 16 : 1);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "x_probe: %s ended before showing a picture\n", program[0]);
            return 1;
        }
    }
    std::printf("mapped_ms %.1f\nfirst_picture_ms %.1f\n", mapped, content);
    kill(child, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return content < 0 ? 1 : 0;
        sleepMs(20);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return content < 0 ? 1 : 0;
}

int latency(Display* display, char** args) {
    XTest xtest;
    if (!xtest.load()) {
        std::fprintf(stderr, "x_probe: the XTest library (libXtst.so.6) is missing\n");
        return 1;
    }
    const int x = std::atoi(args[0]), y = std::atoi(args[1]);
    const unsigned button = static_cast<unsigned>(std::atoi(args[2]));
    const int wx = std::atoi(args[3]), wy = std::atoi(args[4]), ww = std::atoi(args[5]), wh = std::atoi(args[6]);
    const int count = std::atoi(args[7]), dx = std::atoi(args[8]), dy = std::atoi(args[9]);
    const int hold = args[10] ? std::atoi(args[10]) : 120;
    const int screen = DefaultScreen(display);
    const char* nudgeSetting = std::getenv("X_PROBE_NUDGE");
    const bool nudge = nudgeSetting && std::strcmp(nudgeSetting, "1") == 0;

    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        xtest.motion(display, screen, x + i * dx, y + i * dy, CurrentTime);
        if (nudge) {
            xtest.button(display, 5, True, CurrentTime);
            xtest.button(display, 5, False, CurrentTime);
        }
        XSync(display, False);
        sleepMs(250);  // the cursor has moved and the editor is idle again
        const std::string before = grab(display, wx + i * dx, wy + i * dy, ww, wh);
        const Clock::time_point pressed = Clock::now();
        xtest.button(display, button, True, CurrentTime);
        XFlush(display);
        double seen = -1;
        while (msSince(pressed) < 2000) {
            if (grab(display, wx + i * dx, wy + i * dy, ww, wh) != before) {
                seen = msSince(pressed);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        while (msSince(pressed) < hold) sleepMs(1);
        xtest.button(display, button, False, CurrentTime);
        XSync(display, False);
        sleepMs(150);
        std::printf("sample %d %.1f\n", i, seen);
        if (seen >= 0) samples.push_back(seen);
    }
    if (samples.empty()) {
        std::printf("no_change_seen\n");
        return 1;
    }
    std::sort(samples.begin(), samples.end());
    std::printf("min_ms %.1f\nmedian_ms %.1f\nmax_ms %.1f\nseen %zu of %d\n", samples.front(),
                samples[samples.size() / 2], samples.back(), samples.size(), count);
    return samples.size() == static_cast<std::size_t>(count) ? 0 : 1;
}

int move(Display* display, char** args) {
    XTest xtest;
    if (!xtest.load()) {
        std::fprintf(stderr, "x_probe: the XTest library (libXtst.so.6) is missing\n");
        return 1;
    }
    const int x1 = std::atoi(args[0]), y1 = std::atoi(args[1]), x2 = std::atoi(args[2]), y2 = std::atoi(args[3]);
    const double perSecond = std::atof(args[4]), seconds = std::atof(args[5]);
    if (perSecond <= 0) return 2;
    const int steps = 10;  // from one end to the other
    const Clock::time_point start = Clock::now();
    for (long i = 0;; ++i) {
        const Clock::time_point due = start + std::chrono::microseconds(static_cast<long>(i * 1e6 / perSecond));
        if (std::chrono::duration<double>(due - start).count() >= seconds) break;
        std::this_thread::sleep_until(due);
        const long leg = i % (2 * steps);
        const long k = leg <= steps ? leg : 2 * steps - leg;
        xtest.motion(display, DefaultScreen(display), x1 + static_cast<int>((x2 - x1) * k / steps),
                     y1 + static_cast<int>((y2 - y1) * k / steps), CurrentTime);
        XFlush(display);
    }
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: cannot open the display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        return 1;
    }
    int status = 2;
    if (argc >= 3 && std::strcmp(argv[1], "first-frame") == 0) {
        status = firstFrame(display, argv + 2);
    } else if (argc >= 12 && std::strcmp(argv[1], "latency") == 0) {
        status = latency(display, argv + 2);
    } else if (argc >= 8 && std::strcmp(argv[1], "move") == 0) {
        status = move(display, argv + 2);
    } else {
        std::fprintf(stderr,
                     "usage: x_probe first-frame PROGRAM [ARGS...]\n"
                     "       x_probe latency X Y BUTTON WX WY WW WH COUNT DX DY [HOLD_MS]\n"
                     "       x_probe move X1 Y1 X2 Y2 PER_SECOND SECONDS\n");
    }
    XCloseDisplay(display);
    return status;
}
