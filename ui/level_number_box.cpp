#include "ui/level_number_box.h"

#include <string>

#include "map/level.h"
#include "platform/error_codes.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "ui/text.h"

namespace tessel {

namespace {

// Each number's box on the toolbar, and the x that drawText is given so that
// the first digit lands one pixel inside the box.
struct NumberBox {
    int x1, x2, textX;
};
constexpr NumberBox Boxes[4] = {{212, 227, 205}, {229, 244, 222}, {246, 261, 239}, {263, 286, 256}};
constexpr int BoxTop = 8, BoxBottom = 15;

}  // namespace

void rewriteLevelNumber(const ImageBanks& banks, const Level& level, int number) {
    if (number < 1 || number > 4) raiseError(error::SubscriptOutOfRange, "level number " + std::to_string(number));
    const NumberBox& box = Boxes[number - 1];
    clearClip();
    fillBox(box.x1, BoxTop, box.x2, BoxBottom, 0);
    drawText(banks, box.textX, BoxTop, numberDigits(level.levelNumbers[number]));
}

}  // namespace tessel
