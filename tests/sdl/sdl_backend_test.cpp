// The real window's backend, run on SDL's dummy video driver so it needs no
// display: how keys reach the editor, the idle wait, the window's close.
#include <gtest/gtest.h>

#include <SDL.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/sdl_keys.h"
#include "platform/backend.h"
#include "platform/idle_tasks.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"
#include "platform/wait_for_input.h"
#include "tests/sdl/dummy_sdl.h"
#include "tests/support/named_cases.h"

namespace tessel {
namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::installDummySdl();
        if (HasFatalFailure()) return;
        openScreen();
    }
    void TearDown() override { installBackend(nullptr); }

    static void push(const SDL_Event& event) {
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    static int queuedEvents() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT); }
};

// An event already queued must not turn a clock wait into a busy loop: the
// wait takes the queue in before it sleeps.
TEST_F(SdlBackendTest, IdleTakesInQueuedEventsBeforeItWaits) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    push(event);
    ASSERT_EQ(queuedEvents(), 1);
    backend().idle(0.001);
    EXPECT_EQ(queuedEvents(), 0);
}

// The only window of the editor, as SDL keeps it.
SDL_Window* editorWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

TEST_F(SdlBackendTest, TheTitleReachesTheWindow) {
    ASSERT_NE(editorWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(editorWindow()), "TESSEL");
    backend().setTitle("*LEVEL1.MAP - TESSEL");
    EXPECT_STREQ(SDL_GetWindowTitle(editorWindow()), "*LEVEL1.MAP - TESSEL");
}

// SIGINT and SIGTERM are the editor's to answer; SDL must not turn them into
// a close request (which would print "EXIT EDITOR"'s line).
TEST_F(SdlBackendTest, ATerminationSignalIsNoCloseRequest) {
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &previous), 0);
    EXPECT_TRUE(previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) << "SDL installed a handler";
}

// A wait without a bound sleeps until input, and a signal to end is input:
// the handler's byte reaches the window's wait as an event. (Should it not,
// the handler's own deadline ends the test by the signal.)
TEST_F(SdlBackendTest, ASignalToEndWakesAWaitWithoutABound) {
    installTerminationSignals();
    testing::installDummySdl();
    openScreen();
    for (const bool windowOpen : {true, false}) {
        SCOPED_TRACE(windowOpen ? "in the window's wait" : "with the window closed");
        if (!windowOpen) backend().enterTextMode();
        backend().idle(0.001);  // whatever was queued is taken in
        std::thread sender([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ::kill(::getpid(), SIGTERM);
        });
        const auto start = std::chrono::steady_clock::now();
        backend().idle(UntilInput);
        const double slept = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sender.join();
        EXPECT_EQ(terminationSignal(), SIGTERM);
        EXPECT_GT(slept, 0.03) << "the wait slept until the signal came";
        EXPECT_THROW(idleFor(UntilInput), TerminationRequested);
        clearTerminationRequest();
    }
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGALRM}) std::signal(signal, SIG_DFL);
}

TEST_F(SdlBackendTest, ClosingTheWindowIsAskedOfTheEditor) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
    backend().idle(0.001);
    EXPECT_TRUE(backend().quitRequested());
    EXPECT_THROW(pollKey(), CloseRequested);
}

// An open sound device keeps a thread awake: the bell gives it back once it
// has been quiet, in the editor's own waits.
TEST_F(SdlBackendTest, AQuietBellLetsItsSoundDeviceGo) {
    backend().beep();
    auto openDevices = [] {
        int open = 0;
        for (SDL_AudioDeviceID id = 1; id < 16; ++id) open += SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
        return open;
    };
    if (openDevices() == 0) GTEST_SKIP() << "no sound device on this machine";
    idleFor(1.0);
    EXPECT_EQ(openDevices(), 1) << "not before it has been quiet for a while";
    while (idleTaskScheduled("release the bell")) idleFor(0.5);
    EXPECT_EQ(openDevices(), 0);
}

struct KeyCase {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    std::string expected;  // what pollKey returns
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class SdlKeys : public SdlBackendTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, ReachTheEditorAsPcKeyCodes) {
    const KeyCase& k = GetParam();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = k.sym;
    event.key.keysym.scancode = k.scancode;
    event.key.keysym.mod = k.mod;
    push(event);
    backend().idle(0.001);
    EXPECT_EQ(pollKey(), k.expected);
    EXPECT_EQ(pollKey(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeys,
    ::testing::Values(KeyCase{"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, "\r"},
                      KeyCase{"KeypadEnter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, "\r"},
                      KeyCase{"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, "\x1b"},
                      KeyCase{"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, "\b"},
                      KeyCase{"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, std::string("\0H", 2)},
                      KeyCase{"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, std::string("\0K", 2)},
                      KeyCase{"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, std::string("\0;", 2)},
                      // Alt+Enter switches full screen and types nothing.
                      KeyCase{"AltEnterTypesNothing", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, ""}),
    testing::caseName);

TEST_F(SdlBackendTest, AHeldKeyRepeatsOnlyAsFastAsTheEditorTakesIt) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RIGHT;
    event.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    push(event);
    event.key.repeat = 1;
    push(event);
    push(event);
    backend().idle(0.001);
    EXPECT_EQ(pollKey(), std::string("\0M", 2));
    EXPECT_EQ(pollKey(), "") << "the repeats of a key still waiting are dropped";
    push(event);  // a repeat after the key was taken counts
    backend().idle(0.001);
    EXPECT_EQ(pollKey(), std::string("\0M", 2));
}

TEST(SdlKeyPress, CtrlLettersComeAsControlCharactersWithTheirModifiers) {
    SDL_Keysym z{};
    z.sym = SDLK_z;
    z.mod = KMOD_LCTRL;
    EXPECT_EQ(sdl::keyPress(z), (KeyPress{"\x1a", true, false}));
    z.mod = KMOD_LCTRL | KMOD_RSHIFT;
    EXPECT_EQ(sdl::keyPress(z), (KeyPress{"\x1a", true, true}));
    z.mod = KMOD_NONE;  // a plain letter comes as text input instead
    EXPECT_EQ(sdl::keyPress(z), std::nullopt);
    SDL_Keysym up{};
    up.sym = SDLK_UP;
    up.mod = KMOD_LSHIFT;
    EXPECT_EQ(sdl::keyPress(up), (KeyPress{std::string("\0H", 2), false, true}));
}

// The wheel reaches the editor as notches since the last reading, down and
// right positive, counted once.
TEST_F(SdlBackendTest, WheelNotchesComeWithTheNextReadingOnly) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = -2;  // towards the user
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(event);
    event.wheel.y = 0;
    event.wheel.x = 1;
    push(event);
    SDL_SetModState(KMOD_LSHIFT);
    const PointerReading first = backend().readPointer();
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(first.wheelDown, 2);
    EXPECT_EQ(first.wheelRight, 1);
    EXPECT_TRUE(first.wheelShift);
    const PointerReading second = backend().readPointer();
    EXPECT_EQ(second.wheelDown, 0);
    EXPECT_EQ(second.wheelRight, 0);
}

TEST(SdlWheel, AFlippedWheelReportsTheTurnTheUserMade) {
    SDL_MouseWheelEvent wheel{};
    wheel.y = 1;
    wheel.x = -1;
    wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_EQ(sdl::wheelTurn(wheel, false), (WheelTurn{-1, -1, false}));
    wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(sdl::wheelTurn(wheel, true), (WheelTurn{1, 1, true}));
}

TEST(SdlTypedText, KeepsLatinOneCharactersAsSingleBytes) {
    EXPECT_EQ(sdl::typedCharacters("a"), std::vector<std::string>{"a"});
    EXPECT_EQ(sdl::typedCharacters("\xC3\xA9"), std::vector<std::string>{"\xE9"});  // e acute
    EXPECT_TRUE(sdl::typedCharacters("\xE2\x82\xAC").empty());                      // the euro sign has no byte
}

}  // namespace
}  // namespace tessel
