#pragma once
// The few choices the editor remembers between runs, in
// $XDG_CONFIG_HOME/tessel/settings (~/.config/tessel/settings when that is
// unset or not absolute): one "name=value" a line. A missing or unreadable
// file gives the defaults; lines the editor does not know are passed over.
#include <string>

namespace tessel {

struct EditorSettings {
    bool statusLineShown = true;
    bool operator==(const EditorSettings&) const = default;
};

// The settings file's path; empty when neither variable gives a folder.
std::string settingsFile();

EditorSettings readSettings();
// Written whole and safely (a temporary file renamed over the old one);
// false when it could not be kept, which costs only the choice.
bool writeSettings(const EditorSettings& settings);

EditorSettings parseSettings(const std::string& text);
std::string settingsText(const EditorSettings& settings);

}  // namespace tessel
