#pragma once
// The editor's working folder in a page: a folder of the in-memory file
// system kept in the browser's storage (IndexedDB), so that maps survive a
// reload and a closed tab. It is read in once before the editor starts, and
// written through after every change the editor makes to it (a map saved,
// the recovery file updated) and every change the page makes (a map
// imported or deleted).
#include <string>

namespace tessel::web {

// The working folder's path in the page's file system.
inline constexpr const char* WorkingFolder = "/maps";

// Mounts the stored folder and reads it in; false (with the browser's reason
// in `problem`) when the browser keeps no storage for the page, in which case
// the folder works but is lost with the page.
bool loadWorkingFolder(std::string& problem);

// Writes the folder through to the browser's storage and waits until it is
// there; false (with the reason) when the browser refused it.
bool storeWorkingFolder(std::string& problem);

}  // namespace tessel::web
