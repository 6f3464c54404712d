/*
 * Encodes RGB pixels as a PNG and writes it to a file. writeRgb lays the pixels out as rows, wraps
 * these in a zlib stream and sends that as a single IDAT chunk between IHDR and IEND. crc32
 * supplies the checksum that closes each chunk.
 */
#pragma once
// A small PNG writer for pictures a person should look at (sheet previews,
// screenshots of failing pixel tests). Stored (uncompressed) deflate blocks
// keep it short; the files are small enough at 320 x 200.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tessel::png {

inline std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Built once, on the first call, so that the loop below can take a whole byte per step instead
    // of a bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and on exit lets a caller pass an earlier result as crc and continue over
    // more data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// rgb: width * height pixels as 0x00RRGGBB. Returns false when the file cannot be written.
inline bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rgb[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    // This Adler-32 sum covers the raw rows, not the block headers added below.
    for (std::uint8_t v : raw) { a = (a + v) % 65521; b = (b + a) % 65521; }
    // A stored block holds at most 65535 bytes: 320 x 200 pixels make 200 * 961 = 192200 bytes, so
    // blocks of 65535, 65535 and 61130. Testing pos == 0 gives empty input its one final block.
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the Adler sum and PNG's own
        // numbers.
        z.push_back(static_cast<std::uint8_t>(n)); z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n)); z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        if (last) break;
    }
    const std::uint32_t adler = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8) z.push_back(static_cast<std::uint8_t>(adler >> s));

    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto be32 = [&](std::uint32_t v) { for (int s = 24; s >= 0; s -= 8) out.put(static_cast<char>(v >> s)); };
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        // The length counts the data alone, while the CRC also covers the four type letters.
        be32(static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> buf(type, type + 4);
        buf.insert(buf.end(), data.begin(), data.end());
        out.write(reinterpret_cast<const char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
        be32(crc32(buf.data(), buf.size()));
    };
    out.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<std::uint8_t> ihdr;
    for (int v : {width, height}) for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> s));
    // 8 bits per channel, colour type 2 (RGB), standard compression and filtering, no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});
    return static_cast<bool>(out);
}

}  // namespace tessel::png
