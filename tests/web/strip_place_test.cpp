// Where the page puts the status strip: under the picture at the largest
// whole scale, up to the picture's, that the stage has room for below it;
// in the side panel when not even scale 1 fits. The picture never moves.
#include <gtest/gtest.h>

#include "backends/web/strip_place.h"
#include "backends/web/web_layout.h"

namespace tessel::web {
namespace {

TEST(StripPlace, UnderThePictureAsLargeAsTheRoomAllowsElseInTheSidePanel) {
    const struct {
        const char* name;
        StageGeometry stage;
        bool under;
        double width, height;  // CSS pixels
    } cases[] = {
        {"picture 1280 x 800 filling the stage's height", {0, 0, 1400, 800, 1}, false, 0, 0},
        {"room for the picture's scale 3", {0, 0, 960, 774, 1}, true, 960, 87},
        {"room for scale 2 only under a picture at 3", {0, 0, 960, 720, 1}, true, 640, 58},
        {"scale 1 just fits", {0, 0, 640, 458, 1}, true, 320, 29},
        {"a high-density screen counts device pixels", {0, 0, 640, 490, 2}, true, 480, 43.5},
    };
    for (const auto& c : cases) {
        const CanvasPlace picture = canvasPlace(c.stage);
        const StripPlace strip = stripPlace(c.stage, picture);
        EXPECT_EQ(strip.underPicture, c.under) << c.name;
        if (!c.under) continue;
        EXPECT_DOUBLE_EQ(strip.place.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(strip.place.height, c.height) << c.name;
        EXPECT_DOUBLE_EQ(strip.place.top, picture.top + picture.height) << c.name;
        EXPECT_DOUBLE_EQ(strip.place.left + strip.place.width / 2, picture.left + picture.width / 2) << c.name;
        EXPECT_LE(strip.place.top + strip.place.height, c.stage.height) << c.name;
    }
}

}  // namespace
}  // namespace tessel::web
