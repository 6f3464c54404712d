// The real window's pixels, on SDL's dummy video driver: after moves, edits,
// dialogs, palette changes, resizes and full-screen toggles, the window shows
// exactly what a full present of the same frame shows, although only changed
// rectangles were sent.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/picture_fit.h"
#include "platform/screen.h"
#include "platform/window_picture.h"
#include "tests/sdl/dummy_sdl.h"

namespace tessel {
namespace {

// No test holds the window itself, so ids 1 to 63 are tried and the first that names a live window
// is taken. Null means none was found.
SDL_Window* editorWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// Differences between the window's surface and a full present of the visible
// page with its cursor, counted in window pixels.
long pixelsUnlikeAFullPresent() {
    SDL_Window* window = editorWindow();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // Pixels are read below as 32-bit values, so another depth can't be compared. The -1 keeps a
    // missing window or surface from passing as 0 differences.
    if (!surface || surface->format->BytesPerPixel != 4) return -1;
    Page frame = visiblePage();
    // The cursor is drawn into this function's own copy of the page; without it, each window pixel
    // under the cursor could count as a difference.
    composeCursor(frame.data());
    const auto& colours = displayColours();
    const PixelRect box = pictureBox(surface->w, surface->h);
    long unlike = 0;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the width times 4, so the row's address is worked
        // out on a byte pointer before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Outside the picture's box the window must be black, so leftovers from an earlier
            // size or mode count too.
            std::uint32_t expected = 0;
            if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) {
                // Integer division leads back from a window pixel to the page pixel it shows. In a
                // box twice the page's width, offsets 0 and 1 give page column 0 and offset 2
                // gives column 1.
                const int px = (x - box.x) * ScreenWidth / box.w, py = (y - box.y) * ScreenHeight / box.h;
                expected = colours[frame[static_cast<std::size_t>(py) * ScreenWidth + px]];
            }
            Uint8 r, g, b;
            // Going through the surface's format makes the comparison independent of its channel
            // order; both sides are then 0xRRGGBB.
            SDL_GetRGB(row[x], surface->format, &r, &g, &b);
            unlike += ((static_cast<std::uint32_t>(r) << 16) | (g << 8) | b) != expected;
        }
    }
    return unlike;
}

class SdlWindowSurface : public ::testing::Test {
protected:
    void SetUp() override {
        testing::installDummySdl();
        // A fatal failure inside a called function returns only from that function, so SetUp has
        // to stop here itself.
        if (HasFatalFailure()) return;
        buildCursorShapes();
        mouseReset();
        openScreen();
        mouseSetLimits(0, 0, 639, 199);
        mouseSetCursor(7, 7, 0);
        mouseShow();
        ASSERT_NE(editorWindow(), nullptr);
    }
    void TearDown() override { installBackend(nullptr); }

    static void pressF11() {
        // Zeroed, so the key event carries no modifiers and no repeat count. It goes through SDL's
        // queue, and idle then lets the backend take it up before the next step.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F11;
        event.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&event);
        backend().idle(0);
    }
};

TEST_F(SdlWindowSurface, EveryPictureEqualsAFullPresent) {
    // The fixed seed makes a rerun repeat the same steps, so a failing step number can be looked
    // at again.
    std::mt19937 random(18);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    setPalette(3, 11);
    showPage();
    ASSERT_EQ(pixelsUnlikeAFullPresent(), 0) << "first frame";
    for (int step = 0; step < 120; ++step) {
        // Of twelve equally likely values, edits and cursor moves take four each and the other
        // kinds one each, so runs of small changes fall between the large ones.
        const int kind = below(12);
        std::string what;
        if (kind < 4) {
            what = "edit";
            // The far corner is at most 299 + 19 = 318 across and 179 + 19 = 198 down, so the box
            // stays on the page.
            const int x = below(300), y = below(180);
            fillBox(x, y, x + below(20), y + below(20), below(16));
            showPage();
        } else if (kind < 8) {
            what = "cursor move";
            // The page itself stays as it was; only the cursor's old and new places differ from
            // the last picture.
            mouseMoveTo(below(640), below(200));
            showPage();
        } else if (kind < 9) {
            what = "dialog";
            fillBox(56, 80, 263, 135, 7);
            drawBox(71, 111, 158, 128, 8);
            showPage();
        } else if (kind < 10) {
            what = "palette change";
            setPalette(below(16), below(16));
            showPage();
        } else if (kind < 11) {
            what = "resize";
            // Sizes run from 200 to 1299 by 150 to 949, so broken scales come up as well as whole
            // ones. The idle call comes before showPage so that the backend can meet the resize
            // first.
            SDL_SetWindowSize(editorWindow(), 200 + below(1100), 150 + below(800));
            backend().idle(0);
            showPage();
        } else {
            what = "full screen";
            // Nothing undoes the toggle, so the steps after it run in the mode it left until this
            // kind is drawn again.
            pressF11();
            showPage();
        }
        // Stops at the first bad step, since wrong pixels could stay in the window and blame later
        // steps.
        ASSERT_EQ(pixelsUnlikeAFullPresent(), 0) << "step " << step << " (" << what << ")";
    }
}

TEST_F(SdlWindowSurface, AnExposeDrawsTheWholePictureAgain) {
    fillBox(10, 10, 200, 150, 12);
    showPage();
    SDL_Surface* surface = SDL_GetWindowSurface(editorWindow());
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 255));  // what covered it
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(editorWindow());
    SDL_PushEvent(&event);
    // No showPage comes after the magenta fill, so the page's unchanged picture can return only
    // through the handling of the expose event.
    backend().idle(0);
    EXPECT_EQ(pixelsUnlikeAFullPresent(), 0);
}

// The status line's strip, scaled to windows of many widths (whole and
// broken scales): each window pixel shows the strip pixel it stands for.
TEST_F(SdlWindowSurface, TheStatusStripShowsEachPixelWhereItsScaleSays) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> attributes(static_cast<std::size_t>(ScreenWidth) * StatusLineHeight);
    for (std::uint8_t& a : attributes) a = static_cast<std::uint8_t>(random() % 16);
    std::array<std::uint32_t, 16> colours{};
    // Sixteen different colours, none black: entry 0 is 0x102030, and entry 15 would be 0x1020300,
    // which the mask cuts to 0x020300.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = static_cast<std::uint32_t>(0x102030 * (i + 1)) & 0xFFFFFF;
    // The strip points at the attributes and colours, so both must outlive its use; the null call
    // at the end comes while they still exist.
    const StatusStrip strip{attributes.data(), &colours, {}};
    for (const auto& [w, h] : {std::pair{640, 460}, {1280, 916}, {997, 700}, {333, 260}, {1500, 1100}}) {
        SDL_SetWindowSize(editorWindow(), w, h);
        backend().idle(0);
        // Taking the strip away first makes every size go through its arrival anew.
        backend().showStatusStrip(nullptr);
        backend().showStatusStrip(&strip);
        backend().idle(0);           // the window grew by the strip
        fillBox(0, 0, 319, 199, 1);  // a change, so the picture goes out again
        showPage();
        SDL_Surface* surface = SDL_GetWindowSurface(editorWindow());
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->format->BytesPerPixel, 4);
        // Worked out from the surface's real size, not from w and h, because the strip has changed
        // the window's height.
        const PictureBox box =
            stripBoxBelow(pictureBoxAbove(surface->w, surface->h, StatusLineHeight), StatusLineHeight);
        long unlike = 0;
        // Box rows that would fall below the surface are left out, as reading them would run past
        // its pixels.
        for (int y = 0; y < std::min(box.height, surface->h - box.y); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              (box.y + y) * surface->pitch);
            for (int x = 0; x < box.width; ++x) {
                const int sx = x * ScreenWidth / box.width, sy = y * StatusLineHeight / box.height;
                Uint8 r, g, b;
                SDL_GetRGB(row[box.x + x], surface->format, &r, &g, &b);
                const std::uint32_t shown = (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
                unlike += shown != colours[attributes[static_cast<std::size_t>(sy) * ScreenWidth + sx]];
            }
        }
        EXPECT_EQ(unlike, 0) << "window " << surface->w << " x " << surface->h;
    }
    backend().showStatusStrip(nullptr);
}

}  // namespace
}  // namespace tessel
