#pragma once
// The text form of the sheet's pictures. An art file holds blocks like
//
//   tileImages 3        # an optional comment
//   ..77..
//   .7887.
//
// one character per pixel: '.' or '0' is attribute 0, '1'..'9' and 'A'..'F'
// are attributes 1..15, and '_' marks a pixel that another picture lying
// over the same part of the sheet draws. Lines starting with '#' are
// comments; a blank line ends a block.
#include <string>
#include <vector>

namespace tessel::sheet {

inline constexpr int SharedPixel = -1;

struct ArtPicture {
    std::string bank;
    int slot = 0;
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // attributes 0..15 or SharedPixel, row by row
    std::string origin;       // "file:line" of its header, for messages
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads every *.txt file of the folder, in name order. Throws std::runtime_error
// naming the file and line of the first fault.
std::vector<ArtPicture> readArtFolder(const std::string& folder);
std::vector<ArtPicture> readArtFile(const std::string& path);

// The character that stands for an attribute (0..15) or a shared pixel.
char artCharacter(int value);

}  // namespace tessel::sheet
