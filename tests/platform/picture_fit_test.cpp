// The picture in a window or page: whole factors, black bars, and the way
// back from a point to mouse units.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel {
namespace {

// Checks how a 320 by 200 picture is placed in an area of any size, and how a point of that area
// turns into mouse units, 640 across and 200 down. The box cases are a table run through
// pictureBoxIn; the mouse tests use a fixed box at factor 4 with bars on its sides.
struct BoxCase {
    const char* name;
    int width, height;
    PictureBox expected;
};

class PictureBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PictureBoxes, TakeTheLargestWholeFactorCentred) {
    EXPECT_EQ(pictureBoxIn(GetParam().width, GetParam().height), GetParam().expected);
}

// For 1920 x 1080 the factors are 6 across and 5.4 down, so 5 is used: 1600 x 1000, with margins
// of 160 and 40. Odd remainders round down, as 319 / 2 = 159 shows. The names become test names,
// so they must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, PictureBoxes,
                         ::testing::Values(BoxCase{"Exact", 320, 200, {0, 0, 320, 200}},
                                           BoxCase{"Quadruple", 1280, 800, {0, 0, 1280, 800}},
                                           BoxCase{"BarsLeftAndRight", 1920, 1080, {160, 40, 1600, 1000}},
                                           BoxCase{"JustShortOfTheNextFactor", 959, 599, {159, 99, 640, 400}},
                                           BoxCase{"SmallerShrinksToFit", 160, 200, {0, 50, 160, 100}},
                                           BoxCase{"Empty", 0, 0, {0, 0, 1, 1}}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(MouseUnits, EveryHalfPixelOfAQuadruplePictureIsReached) {
    const PictureBox box{320, 40, 1280, 800};
    for (int unit = 0; unit < 640; ++unit) {
        // The middle of the area pixels that show mouse unit `unit`.
        EXPECT_EQ(mouseUnitsAt(box.x + 2 * unit + 1.0, box.y + 0.5, box).x, unit);
    }
    // One unit down is four area pixels, so this is the middle of the last row.
    EXPECT_EQ(mouseUnitsAt(box.x + 0.5, box.y + 4 * 199 + 2.0, box).y, 199);
}

TEST(MouseUnits, TheBarsAndBeyondCountAsTheNearestEdge) {
    const PictureBox box{320, 40, 1280, 800};
    EXPECT_EQ(mouseUnitsAt(10, 10, box), (MouseUnits{0, 0}));
    EXPECT_EQ(mouseUnitsAt(1900, 1000, box), (MouseUnits{639, 199}));
    // Such values do not fit an int, so the limit has to be applied before the conversion from
    // double.
    EXPECT_EQ(mouseUnitsAt(-1e12, 1e12, box), (MouseUnits{0, 199}));
}

TEST(MouseUnits, AParkedPointerStaysClearOfTheBorder) {
    EXPECT_EQ(awayFromBorder(MouseUnits{0, 0}), (MouseUnits{16, 8}));
    // The margin is 16 units across and 8 down: 639 - 16 = 623 and 199 - 8 = 191.
    EXPECT_EQ(awayFromBorder(MouseUnits{639, 199}), (MouseUnits{623, 191}));
    EXPECT_EQ(awayFromBorder(MouseUnits{300, 100}), (MouseUnits{300, 100}));
}

}  // namespace
}  // namespace tessel
