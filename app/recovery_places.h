#pragma once
// Where recovery files live and what they are called: RECOVER.MAP,
// RECOVER2.MAP, ... in the folder the editor works in, or, when that folder
// cannot be written, in $XDG_STATE_HOME/tessel (by default
// ~/.local/state/tessel).
#include <string>
#include <vector>

namespace tessel {

// The n-th recovery name, n from 1: "RECOVER.MAP", "RECOVER2.MAP", ...
std::string recoveryName(int n);

// The number of a recovery name; 0 for any other name.
int recoveryNumber(const std::string& name);

// The folder for recovery files of a folder that cannot take them; empty
// when neither $XDG_STATE_HOME nor $HOME gives one.
std::string stateFolder();

// The recovery files in a folder, in the order of their numbers, as paths
// ("RECOVER.MAP" for the working folder ".", "folder/RECOVER2.MAP" otherwise).
std::vector<std::string> recoveryFilesIn(const std::string& folder);

// folder + "/" + name, or the name alone in the working folder.
std::string pathIn(const std::string& folder, const std::string& name);

// The path made absolute against the working folder, for messages.
std::string absolutePath(const std::string& path);

}  // namespace tessel
