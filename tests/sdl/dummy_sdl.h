#pragma once
// The real window's backend on SDL's dummy video and audio drivers, so the
// SDL tests need no display and no sound card.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "backends/sdl/sdl_backend.h"
#include "platform/backend.h"

namespace tessel::testing {

// Installs a fresh SDL backend on the dummy drivers; fails the test when SDL
// does not answer.
inline void installDummySdl() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    installBackend(makeSdlBackend());
    ASSERT_TRUE(backend().pointerPresent()) << SDL_GetError();
}

}  // namespace tessel::testing
