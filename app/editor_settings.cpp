/*
 * Finds the settings file through the environment, turns its text into EditorSettings and back,
 * and reads or writes it on disk. Reading and writing both take the path from settingsFile, where
 * an empty path means no place to keep settings. A ServiceError goes no further than here: a
 * failed read gives the defaults, a failed write false.
 */
#include "app/editor_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "mapfile/file_access.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Each missing folder of the path made in turn, private to the user.
bool makeFolders(const std::string& folder) {
    // The loop runs one past the last character so that the last folder is made too: "/a/b" makes
    // "/a" at 2 and "/a/b" at 4. Starting at 1 passes over the empty name before the leading
    // slash.
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // mkdir also reports EEXIST for a plain file of that name, so the result must prove to be a
    // folder.
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string settingsFolder() {
    // By the XDG base-directory rules a relative $XDG_CONFIG_HOME is invalid.
    std::string base = variable("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') {
        const std::string home = variable("HOME");
        if (home.empty() || home[0] != '/') return {};
        base = home + "/.config";
    }
    return base + "/tessel";
}

}  // namespace

std::string settingsFile() {
    const std::string folder = settingsFolder();
    return folder.empty() ? folder : folder + "/settings";
}

EditorSettings parseSettings(const std::string& text) {
    EditorSettings settings;
    // Split by hand: string streams would bring the whole locale machinery
    // into the web page's code for two lines of settings.
    for (std::size_t at = 0; at < text.size();) {
        // Without a further newline find gives npos, which min cuts to the text's length, so an
        // unended last line still counts.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The whole line must match, spaces included; of several such lines the last wins.
        if (line == "status-line=off") settings.statusLineShown = false;
        if (line == "status-line=on") settings.statusLineShown = true;
    }
    return settings;
}

std::string settingsText(const EditorSettings& settings) {
    return std::string("status-line=") + (settings.statusLineShown ? "on" : "off") + "\n";
}

EditorSettings readSettings() {
    const std::string file = settingsFile();
    if (file.empty()) return {};
    try {
        return parseSettings(readWholeFile(file, 4096));
    } catch (const ServiceError&) {
        return {};
    }
}

bool writeSettings(const EditorSettings& settings) {
    const std::string file = settingsFile();
    if (file.empty() || !makeFolders(settingsFolder())) return false;
    try {
        replaceFileSafely(file, settingsText(settings));
        return true;
    } catch (const ServiceError&) {
        return false;
    }
}

}  // namespace tessel
