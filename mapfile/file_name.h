#pragma once
// From a typed file name to the name the file system gets. The name is used
// as typed (typed text is upper-case); "\" separates folders as "/" does.
// Because the file system tells case apart and the typist cannot type lower
// case, a part of the name that does not exist as typed stands for the one
// existing entry of its folder whose name matches it ignoring case, when
// there is exactly one.
#include <string>

namespace tessel {

// The typed name with "\" turned into "/". Raises error 64 (bad file name)
// for an empty name or one that holds character 0: such a name is never cut
// short to what comes before the 0.
std::string hostFileName(const std::string& typed);

// For opening: the folder parts and the file's own name are matched.
std::string resolveNameForOpening(const std::string& typed);

// For saving, by the same rule as opening, so that saving back an opened
// "lower.map" replaces that file instead of writing a "LOWER.MAP" beside it;
// a name that matches nothing (a new file) stays as typed.
std::string resolveNameForSaving(const std::string& typed);

// The folder part of a host name: "." for a bare name, "/" for "/NAME".
std::string folderOf(const std::string& hostName);

}  // namespace tessel
