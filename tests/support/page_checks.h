#pragma once
// Comparing drawing pages pixel for pixel. When a comparison fails, the
// actual and the expected page are written as PNG beside each other in
// <build>/test-artifacts/, named after the test, for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace tessel::testing {

struct Rect {
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

inline std::uint8_t at(const Page& p, int x, int y) { return p[static_cast<std::size_t>(y * ScreenWidth + x)]; }

// Pixels that differ between two page copies, inside r.
int changedInside(const Page& a, const Page& b, Rect r);

// Whether the actual page equals the expected one everywhere, or everywhere
// outside r; on failure, how many pixels differ, the first of them, and the
// PNGs written.
::testing::AssertionResult samePage(const Page& expected, const Page& actual);
::testing::AssertionResult sameOutside(const Page& expected, const Page& actual, Rect r);
::testing::AssertionResult sameInside(const Page& expected, const Page& actual, Rect r);

// Writes a page copy as a PNG through the colours on show, into
// <build>/test-artifacts/<name>.png. Returns the path written.
std::string savePagePng(const Page& page, const std::string& name);

// <build>/test-artifacts/<name>, the one folder where every failed picture
// comparison leaves what it saw (the folder is made when missing).
std::string artifactPath(const std::string& name);

}  // namespace tessel::testing
