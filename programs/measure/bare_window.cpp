// The yardstick for the editor's start-up time: the least an SDL2 program
// must do to show a 320 x 200 picture the way the editor shows it. It opens a
// window of the size the editor picks (the largest whole factor of 320 x 200
// that fits the desktop), presents one scaled frame of coloured bands, and
// then only waits for events, presenting again when the window is exposed.
// It ends on the window's close button or SIGTERM.
//
//   bare_window                 waits for events (the least a waiting program costs)
//   bare_window --every-frame   presents the frame again every frame, as a
//                               game loop does (vsync asked for; Xvfb has none)
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PictureWidth = 320;
constexpr int PictureHeight = 200;

struct DestroyWindow {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct DestroyTexture {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

int wholeScaleFor(int width, int height) { return std::max(1, std::min(width / PictureWidth, height / PictureHeight)); }

// Sixteen vertical bands of the standard display colours, none of them black,
// so that an observer can tell the frame from an empty screen.
std::vector<std::uint32_t> bands() {
    static const std::uint32_t colours[16] = {0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500,
                                              0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555,
                                              0xFF55FF, 0xFFFF55, 0xFFFFFF, 0x00AA00};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(PictureWidth) * PictureHeight);
    for (int y = 0; y < PictureHeight; ++y)
        for (int x = 0; x < PictureWidth; ++x)
            pixels[static_cast<std::size_t>(y) * PictureWidth + x] = 0xFF000000u | colours[x / 20];
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    const bool everyFrame = argc > 1 && std::string(argv[1]) == "--every-frame";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Rect usable{0, 0, PictureWidth, PictureHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int scale = wholeScaleFor(usable.w, usable.h);

    std::unique_ptr<SDL_Window, DestroyWindow> window(
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureWidth * scale,
                         PictureHeight * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, everyFrame ? SDL_RENDERER_PRESENTVSYNC : 0));
    std::unique_ptr<SDL_Texture, DestroyTexture> texture(
        renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     PictureWidth, PictureHeight)
                 : nullptr);
    if (!texture) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<std::uint32_t> pixels = bands();
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), PictureWidth * 4);

    auto present = [&] {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
        int k = wholeScaleFor(ow, oh);
        SDL_Rect box{(ow - PictureWidth * k) / 2, (oh - PictureHeight * k) / 2, PictureWidth * k, PictureHeight * k};
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &box);
        SDL_RenderPresent(renderer.get());
    };

    SDL_ShowWindow(window.get());
    present();

    SDL_Event event;
    if (everyFrame) {
        for (;;) {
            bool quit = false;
            while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
            if (quit) break;
            SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), PictureWidth * 4);
            present();
        }
    }
    while (!everyFrame && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            present();
    }
    texture.reset();
    renderer.reset();
    window.reset();
    SDL_Quit();
    return 0;
}
