#pragma once
// The bell: a short square tone. At most one tone is ever waiting, so a
// button held over a refused cell cannot pile up minutes of sound; a machine
// without sound simply stays silent. An open sound device keeps a thread
// feeding it silence many times a second, so the bell lets its device go
// once it has been quiet for a while (release), and opens it again for the
// next tone.
#include <SDL.h>

namespace tessel::sdl {

class Tone {
public:
    Tone() = default;
    ~Tone();
    Tone(const Tone&) = delete;
    Tone& operator=(const Tone&) = delete;

    void sound();
    // Closes the sound device when no tone is sounding (it reopens on the next tone).
    void release();

private:
    bool open();

    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
    bool subsystemUp_ = false;
    int rate_ = 0;
};

}  // namespace tessel::sdl
