#pragma once
// The palette of the 320 x 200 machine: which of the 16 standard display
// colours each attribute shows, on both pages at once.
#include <array>
#include <cstdint>

namespace tessel {

// The 16 standard display colours, 0 black .. 15 white, as 0x00RRGGBB.
extern const std::array<std::uint32_t, 16> StandardColours;

class Palette {
public:
    Palette() { reset(); }

    void reset();  // every attribute shows its own standard colour
    // Raises error 5 for an attribute or a colour outside 0..15.
    void set(int attribute, int colour);
    int colour(int attribute) const;                                       // the standard colour 0..15 shown
    const std::array<std::uint32_t, 16>& shown() const { return shown_; }  // RGB of attributes 0..15

private:
    std::array<int, 16> colours_{};
    std::array<std::uint32_t, 16> shown_{};
};

}  // namespace tessel
