#include "backends/sdl/sdl_tone.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace tessel::sdl {

namespace {
constexpr double ToneSeconds = 0.08;
constexpr int ToneHertz = 800;
constexpr std::int16_t Loudness = 6000;
// The sound library speaks for itself on standard error while a device is
// opened or closed (ALSA lists every card it cannot find, on a machine
// without sound): for that moment standard error goes nowhere, and SDL's own
// log is quiet. Only the thread that opens the bell is running the editor.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        SDL_LogGetOutputFunction(&savedLog_, &savedData_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
        SDL_LogSetOutputFunction(savedLog_, savedData_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
    SDL_LogOutputFunction savedLog_ = nullptr;
    void* savedData_ = nullptr;
};

}  // namespace

Tone::~Tone() {
    const QuietStandardError quiet;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Tone::open() {
    if (tried_) return device_ != 0;
    tried_ = true;  // a machine without sound is asked once, not on every beep
    const QuietStandardError quiet;
    if (!subsystemUp_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemUp_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Tone::release() {
    if (device_ == 0) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) return;
    const QuietStandardError quiet;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    tried_ = false;
}

void Tone::sound() {
    if (!open()) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) return;  // one tone is still sounding
    int samples = static_cast<int>(rate_ * ToneSeconds);
    int halfWave = rate_ > 2 * ToneHertz ? rate_ / (2 * ToneHertz) : 1;
    std::vector<std::int16_t> wave(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        wave[static_cast<std::size_t>(i)] = ((i / halfWave) % 2 == 0) ? Loudness : static_cast<std::int16_t>(-Loudness);
    }
    SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(std::int16_t)));
}

}  // namespace tessel::sdl
