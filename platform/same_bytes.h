#pragma once
// Whether two runs of bytes are equal. The web build's std::equal and memcmp
// go byte by byte (a whole page of 64,000 bytes took about 0.15 ms there, on
// every pass, before a press's picture), so there they are looked at eight
// bytes at a time; natively memcmp is the quicker.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tessel {

inline bool sameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
#ifndef __EMSCRIPTEN__
    return std::memcmp(a, b, count) == 0;
#else
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return false;
    }
    for (; i < count; ++i)
        if (a[i] != b[i]) return false;
    return true;
#endif
}

}  // namespace tessel
