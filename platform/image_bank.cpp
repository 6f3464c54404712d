/*
 * Holds a fixed row of picture blocks and checks the slot number on each access.
 */
#include "platform/image_bank.h"

#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

// A negative count cast to size_t would ask for a huge vector, so it becomes 0.
ImageBank::ImageBank(int slots, int slotArea)
    : blocks_(static_cast<std::size_t>(slots > 0 ? slots : 0)), slotArea_(slotArea > 0 ? slotArea : 0) {}

const Block& ImageBank::slot(int index) const {
    if (index < 0 || index >= slotCount())
        raiseError(error::IllegalFunctionCall,
                   "image slot " + std::to_string(index) + " outside a bank of " + std::to_string(slotCount()));
    return blocks_[static_cast<std::size_t>(index)];
}

Block& ImageBank::slot(int index) {
    const ImageBank& self = *this;
    // Casting const away is allowed because this object is not const.
    return const_cast<Block&>(self.slot(index));
}

}  // namespace tessel
