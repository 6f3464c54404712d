#include "ui/text.h"

#include <cmath>

#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

void drawText(const ImageBanks& banks, double x, double y, std::string_view text) {
    const int top = static_cast<int>(std::lround(y));
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i - 1]);
        const int left = static_cast<int>(std::lround(x + 8.0 * static_cast<double>(i)));
        putBlock(left, top, banks.glyphImages, glyphIndex[b], PutMode::Overwrite);
    }
}

// The number's text without its sign position, which drops a minus sign the
// same way as the blank of a positive number; only hand-made map files hold
// negative level numbers.
std::string numberDigits(int value) {
    const std::string text = std::to_string(value);
    return value < 0 ? text.substr(1) : text;
}

}  // namespace tessel
