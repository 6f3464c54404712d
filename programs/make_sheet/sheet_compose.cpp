/*
 * Merges the pictures into one sheet of attributes. Pictures are indexed by bank and slot, then
 * each layout rectangle claims its picture and removes it from the index, so what remains has no
 * rectangle. Drawn values and the name of the last picture to draw each pixel are kept side by
 * side, which lets a conflict name both parties. Deferred pixels are checked after all rectangles,
 * since the picture that draws them may come later in the layout.
 */
#include "programs/make_sheet/sheet_compose.h"

#include <map>
#include <stdexcept>
#include <string>

#include "sheet/sheet_layout.h"

namespace tessel::sheet {
namespace {

std::string label(std::string_view bank, int slot) { return std::string(bank) + " " + std::to_string(slot); }

}  // namespace

SheetPixels composeSheet(const std::vector<ArtPicture>& pictures) {
    std::map<std::pair<std::string, int>, const ArtPicture*> byName;
    for (const auto& p : pictures) {
        // A failed emplace leaves the earlier entry in place, so the message can point to both
        // headers.
        auto [it, fresh] = byName.emplace(std::make_pair(p.bank, p.slot), &p);
        if (!fresh)
            throw std::runtime_error(p.origin + ": " + label(p.bank, p.slot) + " is drawn twice (first at " +
                                     it->second->origin + ")");
    }

    // Equal to SharedPixel, but the two never mix: shared pixels are skipped before anything is
    // stored in value.
    constexpr int Unset = -1;
    std::vector<int> value(SheetWidth * SheetHeight, Unset);
    std::vector<std::string> owner(SheetWidth * SheetHeight);
    std::vector<std::pair<std::size_t, std::string>> sharedPixels;  // sheet index, the picture that defers

    for (const SheetRect& r : SheetLayout) {
        const std::string name = label(bankName(r.bank), r.slot);
        const auto found = byName.find({std::string(bankName(r.bank)), r.slot});
        if (found == byName.end()) throw std::runtime_error("the art has no picture for " + name);
        const ArtPicture& p = *found->second;
        // The copy loops run over the picture's size, so equality here keeps them inside the
        // rectangle.
        if (p.width != r.width() || p.height != r.height())
            throw std::runtime_error(p.origin + ": " + name + " is " + std::to_string(p.width) + "x" +
                                     std::to_string(p.height) + ", its rectangle " + std::to_string(r.width()) + "x" +
                                     std::to_string(r.height()));
        if (r.x1 < 1) throw std::runtime_error(name + " would use column 0 of the sheet");
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // With x1 = 10 and y1 = 2, picture pixel (3,1) lands at 3 * 320 + 13 = 973.
                const auto at = static_cast<std::size_t>((r.y1 + y) * SheetWidth + (r.x1 + x));
                const int v = p.at(x, y);
                if (v == SharedPixel) {
                    sharedPixels.emplace_back(at, name);
                    continue;
                }
                if (value[at] != Unset && value[at] != v)
                    throw std::runtime_error(p.origin + ": " + name + " pixel (" + std::to_string(x) + "," +
                                             std::to_string(y) + ") is " + artCharacter(v) + " but " + owner[at] +
                                             " has " + artCharacter(value[at]) + " there");
                value[at] = v;
                owner[at] = name;
            }
        }
        // A second rectangle with the same bank and slot would now find no picture and throw.
        byName.erase(found);
    }
    if (!byName.empty()) {
        const ArtPicture& extra = *byName.begin()->second;
        throw std::runtime_error(extra.origin + ": " + label(extra.bank, extra.slot) +
                                 " has no rectangle in the sheet layout");
    }
    // The index is split back for the message: 973 gives column 13, row 3.
    for (const auto& [at, name] : sharedPixels)
        if (value[at] == Unset)
            throw std::runtime_error(name + " leaves pixel (" + std::to_string(at % SheetWidth) + "," +
                                     std::to_string(at / SheetWidth) + ") to another picture, but none draws it");

    SheetPixels sheet{};
    for (std::size_t i = 0; i < value.size(); ++i)
        sheet[i] = static_cast<std::uint8_t>(value[i] == Unset ? 0 : value[i]);
    return sheet;
}

}  // namespace tessel::sheet
