// Plays tests/web/session.txt on the native headless machine, as the browser
// test plays it in the web page: the whole editor from start-up, in a work
// folder where its maps are saved, and each snapshot's picture written as
// NAME.png there. Usage: web_session_replay SESSION WORK_FOLDER
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/editor.h"
#include "backends/headless/headless_backend.h"
#include "programs/png/png_writer.h"

namespace {

using tessel::HeadlessBackend;

constexpr double PressSettle = 0.03;  // after a move, before the press
constexpr double Hold = 0.12;         // a click's button held
constexpr double Settle = 0.12;       // after a release
constexpr double StepWait = 0.025;    // between the moves of a drag
constexpr double KeyGap = 0.06;

void writeFrame(const HeadlessBackend& machine, const std::string& path) {
    std::vector<std::uint32_t> rgb;
    for (std::uint8_t attribute : machine.lastFrame()) rgb.push_back(machine.lastColours()[attribute & 15]);
    if (!tessel::png::writeRgb(path, tessel::ScreenWidth, tessel::ScreenHeight, rgb))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

void move(HeadlessBackend& m, int x, int y) { m.moveTo(2 * x, y); }

bool script(HeadlessBackend& m, std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "click") {
            int x = 0, y = 0;
            std::string button;
            words >> x >> y >> button;
            const bool left = button != "right";
            move(m, x, y);
            m.wait(PressSettle).buttons(left, !left).wait(Hold).buttons(false, false).wait(Settle);
        } else if (verb == "drag") {
            std::string button;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            words >> button >> x1 >> y1 >> x2 >> y2;
            const bool left = button == "left";
            move(m, x1, y1);
            m.wait(PressSettle).buttons(left, !left).wait(0.08);
            const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
            const int steps = (length + 2) / 3;
            for (int i = 1; i <= steps; ++i) {
                move(m, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
                m.wait(StepWait);
            }
            m.wait(0.08).buttons(false, false).wait(Settle);
        } else if (verb == "type") {
            std::string text;
            words >> text;
            for (char c : text) m.key(std::string(1, c)).wait(KeyGap);
        } else if (verb == "key") {
            std::string name;
            words >> name;
            const std::string code = name == "Enter"       ? "\r"
                                     : name == "Escape"    ? "\x1b"
                                     : name == "Backspace" ? "\b"
                                                           : "";
            if (code.empty()) {
                std::fprintf(stderr, "line %d: unknown key %s\n", number, name.c_str());
                return false;
            }
            m.key(code).wait(KeyGap);
        } else if (verb == "move") {
            int x = 0, y = 0;
            words >> x >> y;
            move(m, x, y);
            m.wait(0.06);
        } else if (verb == "wheel") {
            int down = 0, right = 0;
            std::string shift;
            words >> down >> right >> shift;
            m.wheel(down, right, shift == "shift").wait(0.15);
        } else if (verb == "park") {
            move(m, 3, 100);
            m.wait(0.06);
        } else if (verb == "wait") {
            double seconds = 0;
            words >> seconds;
            m.wait(seconds);
        } else if (verb == "snapshot") {
            std::string name;
            words >> name;
            m.wait(0.1);
            m.call([&m, name] { writeFrame(m, name + ".png"); });
        } else {
            std::fprintf(stderr, "line %d: unknown step %s\n", number, verb.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SESSION WORK_FOLDER\n", argv[0]);
        return 2;
    }
    std::ifstream session(argv[1]);
    if (!session) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    // The editor finds its picture sheet in its folder, as the page finds it preloaded.
    std::filesystem::copy_file(TESSEL_SHEET_PATH, std::filesystem::path(argv[2]) / "default.pcx",
                               std::filesystem::copy_options::overwrite_existing);
    if (::chdir(argv[2]) != 0) return 2;

    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& machine = *owned;
    tessel::installBackend(std::move(owned));
    if (!script(machine, session)) return 2;
    int status = 0;
    try {
        status = tessel::runEditor();
    } catch (const tessel::ScriptEnded&) {
        status = 0;
    }
    std::filesystem::remove("default.pcx");
    return status;
}
