/*
 * Compares pages pixel by pixel, over the whole page or only inside or outside a rectangle, and
 * turns a mismatch into a GoogleTest failure. The three checks share one comparison and differ
 * only in the predicate that says which pixels count. On a mismatch both pages are saved as PNGs,
 * named after the running test, and the message gives their paths.
 */
#include "tests/support/page_checks.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "programs/png/png_writer.h"
#include "tests/support/test_name.h"

namespace tessel::testing {

namespace {

// The running test's name, with a number for its second and later failed comparisons.
std::string failureName() {
    // Counts last for the whole process, so a test's second failed comparison gets the suffix "-2"
    // and leaves the first one's pictures in place.
    static std::map<std::string, int> failures;
    const std::string name = runningTestFileName();
    const int count = ++failures[name];
    return count == 1 ? name : name + "-" + std::to_string(count);
}

template <typename Counts>
::testing::AssertionResult compare(const Page& expected, const Page& actual, Counts counts) {
    int differing = 0, firstX = -1, firstY = -1;
    // The scan goes row by row, and differing++ is reached only for a pixel that counts and
    // differs. The first such pixel is therefore the topmost, and the leftmost in its row.
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (counts(x, y) && at(expected, x, y) != at(actual, x, y) && differing++ == 0) firstX = x, firstY = y;
    if (differing == 0) return ::testing::AssertionSuccess();
    const std::string name = failureName();
    const std::string actualPng = savePagePng(actual, name + ".actual");
    const std::string expectedPng = savePagePng(expected, name + ".expected");
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << "," << firstY
                                         << "): " << int(at(actual, firstX, firstY)) << " where "
                                         << int(at(expected, firstX, firstY)) << " was expected; see " << actualPng
                                         << " and " << expectedPng;
}

}  // namespace

int changedInside(const Page& a, const Page& b, Rect r) {
    int n = 0;
    // Both corners belong to the rectangle: x 10 to 12 and y 5 to 6 make 6 pixels.
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) n += at(a, x, y) != at(b, x, y);
    return n;
}

::testing::AssertionResult samePage(const Page& expected, const Page& actual) {
    return compare(expected, actual, [](int, int) { return true; });
}

::testing::AssertionResult sameOutside(const Page& expected, const Page& actual, Rect r) {
    return compare(expected, actual, [&](int x, int y) { return !r.contains(x, y); });
}

::testing::AssertionResult sameInside(const Page& expected, const Page& actual, Rect r) {
    return compare(expected, actual, [&](int x, int y) { return r.contains(x, y); });
}

std::string artifactPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TESSEL_BINARY_DIR) / "test-artifacts";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / name).string();
}

std::string savePagePng(const Page& page, const std::string& name) {
    const std::string path = artifactPath(name + ".png");
    const auto& colours = displayColours();
    std::vector<std::uint32_t> rgb(page.size());
    // The mask keeps the index within 16 colours, so a value of 23 is drawn as colour 7. The
    // colours are those on display at the time of saving, not when the page was taken.
    for (std::size_t i = 0; i < page.size(); ++i) rgb[i] = colours[page[i] & 15];
    png::writeRgb(path, ScreenWidth, ScreenHeight, rgb);
    return path;
}

}  // namespace tessel::testing
