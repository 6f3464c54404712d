#pragma once
// The real machine: an SDL2 window scaled by the largest whole factor that
// fits the desktop, nearest-neighbour and letterboxed; the keyboard mapped to
// PC key codes; a short tone for the bell.
#include <memory>

#include "platform/backend.h"

namespace tessel {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace tessel
