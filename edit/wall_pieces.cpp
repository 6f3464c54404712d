#include "edit/wall_pieces.h"

#include <array>
#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

// Offset from the style base of the piece for each mask; mask 15 is the cross,
// which sits apart from the fifteen pieces of its style.
constexpr std::array<int, 15> PieceOffset = {25, 15, 18, 19, 17, 14, 12, 23, 16, 13, 21, 22, 20, 24, 11};
constexpr int CrossMask = 15;

constexpr int crossOf(int style) { return 62 + style / 15; }

// The inverse of PieceOffset: mask of the piece at each offset 11..25.
constexpr std::array<int, 26> MaskOfOffset = [] {
    std::array<int, 26> masks{};
    masks.fill(-1);
    for (int mask = 0; mask < CrossMask; ++mask) masks[static_cast<std::size_t>(PieceOffset[mask])] = mask;
    return masks;
}();

}  // namespace

int wallPiece(int style, int mask) {
    if (!isWallStyle(style) || mask < 0 || mask > CrossMask)
        raiseError(error::IllegalFunctionCall,
                   "wall piece of style " + std::to_string(style) + " for mask " + std::to_string(mask));
    return mask == CrossMask ? crossOf(style) : style + PieceOffset[static_cast<std::size_t>(mask)];
}

int joinMask(int style, int code) {
    if (!isWallStyle(style)) return -1;
    if (code == crossOf(style)) return CrossMask;
    const int offset = code - style;
    if (offset < 11 || offset > 25) return -1;
    return MaskOfOffset[static_cast<std::size_t>(offset)];
}

bool isCurrentStyleWall(int style, int code) { return joinMask(style, code) >= 0; }

}  // namespace tessel
