#pragma once
// A bank of captured picture blocks, addressed by slot number. Each slot holds
// at most the pixel area it was made for; a larger capture is an error 5.
#include <cstdint>
#include <vector>

namespace tessel {

struct Block {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height attributes, row by row
    bool empty() const { return width == 0 || height == 0; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class ImageBank {
public:
    // slots: the number of slots; slotArea: the most pixels one slot may hold.
    ImageBank(int slots, int slotArea);

    int slotCount() const { return static_cast<int>(blocks_.size()); }
    int slotArea() const { return slotArea_; }
    // Raises error 5 for a slot number outside the bank.
    const Block& slot(int index) const;
    Block& slot(int index);

private:
    std::vector<Block> blocks_;
    int slotArea_;
};

}  // namespace tessel
