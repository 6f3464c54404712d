#pragma once
// A new headless machine with the screen open, for the drawing and clock tests.
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "platform/backend.h"
#include "platform/screen.h"

namespace tessel::testing {

template <typename Machine = HeadlessBackend>
Machine& freshMachine(HeadlessBackend::Options options = {}) {
    auto machine = std::make_unique<Machine>(options);
    Machine& installed = *machine;
    installBackend(std::move(machine));
    return installed;
}

// A rectangle of the drawing page as text, one string per row: '.' for
// attribute 0, otherwise the attribute as a hexadecimal digit.
inline std::vector<std::string> pageArt(int x0, int y0, int width, int height, int page = 0) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + height; ++y) {
        std::string row;
        for (int x = x0; x < x0 + width; ++x) {
            const int a = pixelAt(page, x, y);
            row += a == 0 ? '.' : "0123456789ABCDEF"[a];
        }
        rows.push_back(row);
    }
    return rows;
}

inline int countPixels(int colour, int page = 0) {
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) n += pixelAt(page, x, y) == colour;
    return n;
}

}  // namespace tessel::testing
