#include "app/command_line.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#ifndef TESSEL_VERSION
#define TESSEL_VERSION "unknown"
#endif

namespace tessel {

namespace {

CommandLine only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

CommandLine refuse(std::string problem) {
    CommandLine line = only(CommandLine::Action::Refuse);
    line.problem = std::move(problem);
    return line;
}

std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

// Whether folder is /dev, /proc or /sys or inside one, where the system's
// devices and kernel live: by its real path, and by the file system it is on
// when that one is mounted there on its own (so another way to /dev, a bind
// mount of it, counts too).
bool systemFolder(const std::string& folder, const struct stat& info) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
    const auto root = statOf("/");
    for (const std::string_view system : {"/dev", "/proc", "/sys"}) {
        if (real) {
            const std::string_view path = real.get();
            if (path == system || (path.starts_with(system) && path[system.size()] == '/')) return true;
        }
        const auto mounted = statOf(std::string(system));
        if (mounted && root && mounted->st_dev != root->st_dev && mounted->st_dev == info.st_dev) return true;
    }
    return false;
}

bool ordinaryFolder(const std::string& folder) {
    const auto info = statOf(folder);
    return info && S_ISDIR(info->st_mode) && !systemFolder(folder, *info);
}

}  // namespace

CommandLine checkGivenFile(CommandLine line) {
    if (line.action != CommandLine::Action::Edit || line.given.empty()) return line;
    const auto given = statOf(line.given);
    if (given && S_ISDIR(given->st_mode)) return refuse(line.given + " is a folder, not a map file");
    if (line.folder.empty()) return line;
    const bool fileFits = !given || S_ISREG(given->st_mode);
    // A folder that does not exist is not entered either: opening FILE as
    // given then says what is missing.
    if (!fileFits || !ordinaryFolder(line.folder)) {
        line.folder.clear();
        line.file = line.given;
    }
    return line;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsOver = false;
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (!optionsOver && argument == "--") {
            optionsOver = true;
        } else if (!optionsOver && (argument == "--help" || argument == "-h")) {
            return only(CommandLine::Action::Help);
        } else if (!optionsOver && argument == "--version") {
            return only(CommandLine::Action::Version);
        } else if (!optionsOver && argument.size() > 1 && argument[0] == '-') {
            return refuse("unknown option " + argument);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() > 1) return refuse("more than one map file given");
    if (files.empty()) return line;
    const std::string& file = files.front();
    if (file.empty()) return refuse("an empty file name");
    line.given = file;
    // A desktop launcher gives the file with its folder: the editor works in
    // that folder, where the file's neighbours and its recovery file belong.
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) {
        line.file = file;
    } else {
        line.folder = slash == 0 ? "/" : file.substr(0, slash);
        line.file = file.substr(slash + 1);
        if (line.file.empty()) return refuse(file + " names a folder, not a map file");
    }
    return line;
}

std::string usageText() {
    return "Usage: tessel [FILE]\n"
           "       tessel --help | --version\n"
           "The level editor for GORBLE. FILE is a map file to open after the title box;\n"
           "the editor then works in FILE's folder.\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "While a map has unsaved changes, a copy is kept in RECOVER.MAP in the folder\n"
           "the editor works in (RECOVER2.MAP, ... when that name is taken), or in\n"
           "$XDG_STATE_HOME/tessel when that folder cannot be written.\n"
           "Exit status: 0 after EXIT EDITOR or the window's close button, 1 after an\n"
           "error or a lost display, 2 for a bad command line. SIGTERM, SIGHUP and SIGINT\n"
           "end it by that signal, after the unsaved map is kept.\n";
}

std::string versionText() { return std::string("tessel ") + TESSEL_VERSION + "\n"; }

}  // namespace tessel
