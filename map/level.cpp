/*
 * Maps level numbers 1..4 to array slots 0..3 for both writable and const access; numberIndex
 * checks the range before either one touches the array.
 */
#include "map/level.h"

#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

std::size_t numberIndex(int number) {
    if (number < 1 || number > 4) raiseError(error::SubscriptOutOfRange, "level number " + std::to_string(number));
    return static_cast<std::size_t>(number - 1);
}

}  // namespace

std::int16_t& LevelNumberSet::operator[](int number) { return values_[numberIndex(number)]; }
std::int16_t LevelNumberSet::operator[](int number) const { return values_[numberIndex(number)]; }

}  // namespace tessel
