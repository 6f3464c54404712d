// The picture sheet reader. Only the part of the PCX format that the sheet
// needs is known here: the 128-byte header is skipped unread, and the pixel
// bytes of a 320-pixel-wide picture follow row after row, runs running on
// from one row into the next. The palette at the end is never looked at.
#include "platform/pcx_reader.h"

#include "platform/backend.h"
#include "platform/error_codes.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "platform/whole_file.h"

namespace tessel {

const std::array<int, 17> pcxColourMap = {11, 0, 0, 14, 10, 12, 8, 7, 3, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

constexpr std::size_t HeaderBytes = 128;
constexpr long PicturePixels = static_cast<long>(ScreenWidth) * ScreenHeight;
// The most the decoder can ever consume: the header and every pixel as a run
// of one. Bytes past that are never read.
constexpr std::size_t MostBytesUsed = HeaderBytes + 2 * static_cast<std::size_t>(PicturePixels);

[[noreturn]] void endsEarly(const std::string& fileName, std::size_t size, long pixels) {
    raiseError(error::InputPastEnd, fileName + ": the picture ends after " + std::to_string(size) + " bytes, with " +
                                        std::to_string(pixels) + " of its " + std::to_string(PicturePixels) +
                                        " pixels");
}

[[noreturn]] void notAColour(const std::string& fileName, std::size_t offset, int value, const char* what) {
    raiseError(error::IllegalFunctionCall, fileName + ": byte offset " + std::to_string(offset) + ": " + what + " " +
                                               std::to_string(value) + " is not a colour the editor can draw");
}

}  // namespace

void decodePicture(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.size() < HeaderBytes) {
        raiseError(error::InputPastEnd, fileName + ": only " + std::to_string(bytes.size()) +
                                            " bytes, too short for the 128-byte picture header");
    }
    std::size_t at = HeaderBytes;
    long pixel = 0;  // pixel k of the stream lands at column k mod 320, row k div 320
    auto draw = [&](int attribute) {
        setPixel(static_cast<int>(pixel % ScreenWidth), static_cast<int>(pixel / ScreenWidth), attribute);
        ++pixel;
    };
    while (pixel < PicturePixels) {
        if (at >= bytes.size()) endsEarly(fileName, bytes.size(), pixel);
        int b = bytes[at++];
        if (b > 192) {
            int count = b - 192;
            if (at >= bytes.size()) endsEarly(fileName, bytes.size(), pixel);
            std::size_t valueAt = at;
            int value = bytes[at++];
            int attribute;
            if (value >= 241) {
                attribute = pcxColourMap[static_cast<std::size_t>(value - 241)];
            } else if (value <= 15) {
                attribute = value;  // as image tools write a repeated attribute
            } else {
                notAColour(fileName, valueAt, value, "run value");
            }
            // A run is always finished; pixels past the last row fall outside
            // the page and are dropped like any pixel outside the clip.
            for (int i = 0; i < count; ++i) draw(attribute);
        } else {
            if (b > 15) notAColour(fileName, at - 1, b, "pixel value");
            draw(b);
        }
    }
}

void readPicture(const std::string& fileName) {
    const std::string bytes = readWholeFile(fileName, MostBytesUsed, BeyondLimit::Unread);
    decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), fileName);
}

}  // namespace tessel
