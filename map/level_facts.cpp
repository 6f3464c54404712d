/*
 * Builds the byte-to-glyph table from a constant expression, so it is filled before any run-time
 * initialiser could read it.
 */
#include "map/level_facts.h"

namespace tessel {

namespace {

constexpr std::array<std::int16_t, 257> buildGlyphIndex() {
    std::array<std::int16_t, 257> table{};
    // The fallback goes in first; the loops below overwrite the bytes that have a glyph, so 'B'
    // ends as 11.
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = UnmappedGlyph;
    for (int d = 0; d <= 9; ++d) table[static_cast<std::size_t>('0' + d)] = static_cast<std::int16_t>(d);
    for (int l = 0; l < 26; ++l) table[static_cast<std::size_t>('A' + l)] = static_cast<std::int16_t>(10 + l);
    constexpr struct {
        unsigned char byte;
        std::int16_t glyph;
    } punctuation[] = {
        {'#', 36}, {'.', 37}, {':', 38}, {'\'', 39}, {'/', 40},  {'?', 41}, {'(', 42}, {')', 43},
        {',', 44}, {'-', 45}, {';', 46}, {64, 47},   {'\\', 48}, {' ', 49}, {'*', 51}, {179, 52},
    };
    for (const auto& p : punctuation) table[p.byte] = p.glyph;
    table[256] = 0;
    return table;
}

}  // namespace

const std::array<std::int16_t, 257> glyphIndex = buildGlyphIndex();

// "&" holds the fallback slot itself, so the table alone cannot tell it from an unmapped byte.
bool hasOwnGlyph(unsigned char byte) { return glyphIndex[byte] != UnmappedGlyph || byte == '&'; }

}  // namespace tessel
