#pragma once
// Small picture checks shared by the dialog and toolbar tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/image_bank.h"
#include "platform/screen.h"
#include "tests/support/page_checks.h"

namespace tessel::testing {

// Whether the block stands at (x, y) on the page exactly (as an Overwrite put
// leaves it); only its first `columns` columns when given.
inline ::testing::AssertionResult blockAt(int page, int x, int y, const Block& block, int columns = -1) {
    if (block.empty()) return ::testing::AssertionFailure() << "the block is empty";
    const int width = columns < 0 ? block.width : std::min(columns, block.width);
    for (int j = 0; j < block.height; ++j)
        for (int i = 0; i < width; ++i)
            if (pixelAt(page, x + i, y + j) != block.at(i, j))
                return ::testing::AssertionFailure()
                       << "pixel (" << x + i << "," << y + j << ") is " << int(pixelAt(page, x + i, y + j))
                       << ", the block has " << int(block.at(i, j));
    return ::testing::AssertionSuccess();
}

// Whether the page at (x, y) is the earlier picture with the block XOR-ed over it.
inline ::testing::AssertionResult xorBlockAt(const Page& before, int page, int x, int y, const Block& block) {
    for (int j = 0; j < block.height; ++j)
        for (int i = 0; i < block.width; ++i) {
            const int want = at(before, x + i, y + j) ^ block.at(i, j);
            if (pixelAt(page, x + i, y + j) != want)
                return ::testing::AssertionFailure() << "pixel (" << x + i << "," << y + j << ") is "
                                                     << int(pixelAt(page, x + i, y + j)) << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

// drawText's n-th glyph (from 0) of a string drawn at x stands at x + 8 + 8n.
inline int glyphX(int textX, int n) { return textX + 8 + 8 * n; }

}  // namespace tessel::testing
