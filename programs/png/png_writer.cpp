/*
 * Converts pixel arrays to and from PNG through libpng's simplified API. Both writers check the
 * size, build a tightly packed buffer and describe it with a png_image, then share one step that
 * encodes everything in memory before the target file is replaced. RGB pictures take three bytes
 * per pixel, attribute pictures one palette index with a 16-entry colour map. Writers return an
 * empty optional on success, the reader on failure.
 */
#include "programs/png/png_writer.h"

#include <png.h>

#include <cstring>

#include "mapfile/file_access.h"
#include "platform/error_codes.h"
#include "platform/file_errors.h"
#include "platform/service_error.h"

namespace tessel::png {

namespace {

// Encodes in memory, then hands the bytes to the same safe replacement that
// saves map files (temporary file in the same folder, flushed, renamed).
WriteFailure writeImage(const std::string& path, png_image& image, const void* pixels, const void* colourMap) {
    // The macro gives an upper bound for the encoded size. The call below takes size as the
    // capacity and sets it to the bytes used, so only that part is saved.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = bytes.size();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colourMap)) {
        std::string why = image.message;
        png_image_free(&image);
        return "CANNOT ENCODE: " + why;
    }
    try {
        // Only ServiceError becomes a failure text; other exceptions pass to the caller.
        replaceFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), size));
    } catch (const ServiceError& error) {
        return errorLine(error.code);
    }
    return std::nullopt;
}

png_image imageOf(int width, int height, png_uint_32 format) {
    png_image image;
    // libpng needs the opaque pointer null and the version set before its first call on the
    // structure.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    return image;
}

// Sides may be 1..32768; the largest picture has 2^30 pixels, which still fits an int.
bool sizeIsSane(int width, int height) { return width > 0 && height > 0 && width <= 1 << 15 && height <= 1 << 15; }

}  // namespace

WriteFailure writeRgbFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb) {
    if (!sizeIsSane(width, height) || rgb.size() != static_cast<std::size_t>(width) * height)
        return errorLine(error::IllegalFunctionCall);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(rgb.size() * 3);
    // The top byte is dropped: 0x00AA5500 becomes AA 55 00.
    for (std::uint32_t p : rgb) {
        bytes.push_back(static_cast<std::uint8_t>(p >> 16));
        bytes.push_back(static_cast<std::uint8_t>(p >> 8));
        bytes.push_back(static_cast<std::uint8_t>(p));
    }
    png_image image = imageOf(width, height, PNG_FORMAT_RGB);
    return writeImage(path, image, bytes.data(), nullptr);
}

bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb) {
    return !writeRgbFile(path, width, height, rgb).has_value();
}

WriteFailure writeAttributes(const std::string& path, int width, int height, const std::uint8_t* attributes,
                             const std::array<std::uint32_t, 16>& colours, int scale) {
    // The limit applies to the scaled size: 320 x 200 passes at scale 102 (32640 wide) and is
    // refused at 103 (32960).
    if (scale < 1 || !sizeIsSane(width * scale, height * scale)) return errorLine(error::IllegalFunctionCall);
    const int outWidth = width * scale, outHeight = height * scale;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(outWidth) * outHeight);
    for (int y = 0; y < outHeight; ++y) {
        const std::uint8_t* from = attributes + static_cast<std::size_t>(y / scale) * width;
        std::uint8_t* to = indices.data() + static_cast<std::size_t>(y) * outWidth;
        // Division repeats source pixels: at scale 3, columns 0..2 read pixel 0 and 3..5 read
        // pixel 1. The mask keeps each index inside the 16 colours, so 17 becomes 1.
        for (int x = 0; x < outWidth; ++x) to[x] = from[x / scale] & 15;
    }
    std::array<std::uint8_t, 16 * 3> colourMap{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colourMap[3 * i] = static_cast<std::uint8_t>(colours[i] >> 16);
        colourMap[3 * i + 1] = static_cast<std::uint8_t>(colours[i] >> 8);
        colourMap[3 * i + 2] = static_cast<std::uint8_t>(colours[i]);
    }
    png_image image = imageOf(outWidth, outHeight, PNG_FORMAT_RGB_COLORMAP);
    image.colormap_entries = 16;
    return writeImage(path, image, indices.data(), colourMap.data());
}

std::optional<RgbPicture> readRgb(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set between the two read calls, because the buffer size and the conversion both follow from
    // it. Other PNG kinds arrive as 8-bit RGB too.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    // With no background given, libpng blends transparent pixels onto the buffer, which starts
    // zeroed and so acts as black.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    RgbPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    // Packs each pixel as 0x00RRGGBB, the layout writeRgbFile takes.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint32_t>(bytes[3 * i]) << 16 |
                            static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    return picture;
}

}  // namespace tessel::png
