// Long random sequences of placing and painting, at random view origins,
// checking after every step that the map keeps its invariants and that the
// single-cell repaints leave exactly what a full redraw of the map draws.
#include <gtest/gtest.h>

#include <random>

#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "tests/support/map_checks.h"
#include "tests/support/random_editor.h"

namespace tessel::testing {
namespace {

void runRandomEdits(unsigned seed, int steps) {
    RandomEditor editor(seed);
    for (int i = 0; i < steps; ++i) {
        const std::string what = editor.step();
        ASSERT_TRUE(mapInvariantsHold()) << "seed " << seed << " step " << i << ": " << what;
        ASSERT_TRUE(viewMatchesFullRedraw()) << "seed " << seed << " step " << i << ": " << what;
        ASSERT_TRUE(frameUntouched()) << "seed " << seed << " step " << i << ": " << what;
    }
}

class RandomEditing : public SyntheticViewTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomEditing, KeepsTheInvariantsAndTheViewEqualToAFullRedraw) { runRandomEdits(GetParam(), 2000); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, ::testing::Values(1u, 2u, 20261222u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(RandomEditingOnTheRealSheet, KeepsTheViewEqualToAFullRedraw) {
    startEditorScreen();
    RandomEditor editor(7);
    for (int i = 0; i < 800; ++i) {
        const std::string what = editor.step();
        ASSERT_TRUE(mapInvariantsHold()) << "step " << i << ": " << what;
        ASSERT_TRUE(viewMatchesFullRedraw()) << "step " << i << ": " << what;
    }
}

}  // namespace
}  // namespace tessel::testing
