// tessel-render MAP OUT.png [--scale N] [--sheet FILE]: the whole level as a
// PNG, drawn by the editor's own map view rule on an in-memory canvas. Needs
// no display: nothing here opens a window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/whole_map_picture.h"
#include "mapfile/map_file.h"
#include "platform/file_errors.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "programs/png/png_writer.h"
#include "sheet/palette.h"
#include "sheet/picture_sheet.h"
#include "sheet/sheet_loading.h"

namespace {

constexpr const char* Usage = "usage: tessel-render MAP OUT.png [--scale N] [--sheet FILE]\n";
constexpr const char* Help =
    "Writes the whole level in the map file MAP (32 x 30 cells) as a PNG picture,\n"
    "as the editor's map view draws it: 545 x 511 pixels at scale 1.\n"
    "\n"
    "  --scale N     enlarge every pixel to an N x N square, N = 1..8 (default 1)\n"
    "  --sheet FILE  draw with this picture sheet instead of default.pcx, which is\n"
    "                looked for as the editor looks for it\n"
    "  --help        show this text; --version: show the version\n"
    "\n"
    "Exit status: 0 written; 1 the map, the sheet or the picture could not be read\n"
    "or written (one line on standard error, no picture left behind); 2 bad arguments,\n"
    "or OUT.png is the map or the sheet itself, or an existing file that is not a PNG\n"
    "picture (nothing is written over it).\n";

struct Arguments {
    std::string map;
    std::string out;
    int scale = 1;
    std::string sheet;
};

// A whole number 1..8 and nothing else.
std::optional<int> scaleOf(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') return std::nullopt;
    return text[0] - '0';
}

// Empty when the arguments are not a valid call.
std::optional<Arguments> parse(const std::vector<std::string>& words) {
    Arguments arguments;
    std::vector<std::string> positional;
    bool scaleSeen = false, sheetSeen = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool isScale = word == "--scale" || word.starts_with("--scale=");
        const bool isSheet = word == "--sheet" || word.starts_with("--sheet=");
        if (isScale || isSheet) {
            std::string value;
            if (const auto equals = word.find('='); equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else {
                if (++i == words.size()) return std::nullopt;
                value = words[i];
            }
            if (isScale) {
                const auto scale = scaleOf(value);
                if (!scale || scaleSeen) return std::nullopt;
                arguments.scale = *scale;
                scaleSeen = true;
            } else {
                if (value.empty() || sheetSeen) return std::nullopt;
                arguments.sheet = value;
                sheetSeen = true;
            }
        } else if (word == "--") {
            positional.insert(positional.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        } else if (word.size() > 1 && word[0] == '-') {
            return std::nullopt;
        } else {
            positional.push_back(word);
        }
    }
    if (positional.size() != 2 || positional[0].empty() || positional[1].empty()) return std::nullopt;
    arguments.map = positional[0];
    arguments.out = positional[1];
    return arguments;
}

// What stat says of a name; empty when there is nothing (or nothing reachable) there.
std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a file starts with the eight bytes of the PNG signature.
bool startsAsPng(const std::string& path) {
    constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return false;
    std::array<unsigned char, 8> start{};
    std::size_t got = 0;
    while (got < start.size()) {
        const ssize_t n = ::read(file, start.data() + got, start.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(file);
    return got == start.size() && start == signature;
}

// The picture must never replace what it is drawn from, nor a file that is
// not a picture: a slip of the hand (tessel-render A.MAP B.MAP) would cost a
// map. Empty when OUT may be written; else the line that says why not. An
// empty file holds nothing to lose (a name made with mktemp); a folder is
// left to the writer, which refuses it as it refuses to save over one.
std::optional<std::string> refusedPicture(const std::string& out, const std::string& map, const std::string& sheet) {
    const auto target = statOf(out);
    if (!target) return std::nullopt;
    for (const std::string& source : {map, sheet}) {
        const auto read = statOf(source);
        if (read && sameFile(*target, *read))
            return "the picture " + out + " would replace the " + (source == map ? "map " : "picture sheet ") + source +
                   "; name another file for the picture";
    }
    if (S_ISDIR(target->st_mode) || (S_ISREG(target->st_mode) && target->st_size == 0)) return std::nullopt;
    if (!S_ISREG(target->st_mode) || !startsAsPng(out))
        return out + " exists and is not a PNG picture; name another file for the picture or remove it";
    return std::nullopt;
}

int fail(const std::string& name, const tessel::ServiceError& error) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), tessel::errorLine(error.code).c_str());
    return 1;
}

int render(const Arguments& arguments) {
    using namespace tessel;
    std::string sheet = arguments.sheet;
    if (sheet.empty()) sheet = findPictureSheet();
    if (sheet.empty()) {
        std::fprintf(stderr, "tessel-render: the picture sheet default.pcx was not found; give one with --sheet\n");
        return 1;
    }
    ImageBanks banks;
    try {
        loadSheetAndBanks(sheet, banks);
    } catch (const ServiceError& error) {
        return fail(sheet, error);
    }
    Level level;
    LevelFiles files;
    try {
        loadMap(files, level, arguments.map);
    } catch (const ServiceError& error) {
        return fail(arguments.map, error);
    }
    if (const auto refusal = refusedPicture(arguments.out, arguments.map, sheet)) {
        std::fprintf(stderr, "tessel-render: %s\n", refusal->c_str());
        return 2;
    }
    setEditorPalette();
    const Canvas picture = drawWholeMap(banks, level);
    if (const auto failure = png::writeAttributes(arguments.out, picture.width(), picture.height(),
                                                  picture.pixels().data(), displayColours(), arguments.scale)) {
        std::fprintf(stderr, "%s: %s\n", arguments.out.c_str(), failure->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    for (const std::string& word : words) {
        if (word == "--") break;
        if (word == "--help") {
            std::fputs(Usage, stdout);
            std::fputs(Help, stdout);
            return 0;
        }
        if (word == "--version") {
            std::printf("tessel-render %s\n", TESSEL_VERSION);
            return 0;
        }
    }
    const auto arguments = parse(words);
    if (!arguments) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        return render(*arguments);
    } catch (const tessel::ServiceError& error) {
        std::fprintf(stderr, "tessel-render: %s%s%s\n", tessel::errorLine(error.code).c_str(),
                     error.detail.empty() ? "" : ": ", error.detail.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-render: %s\n", error.what());
    }
    return 1;
}
