#include "app/found_recovery_box.h"

#include <sys/stat.h>

#include <cctype>

#include "app/recovery_companion.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"
#include "platform/mouse.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace tessel {

namespace {

// The font has capitals only.
std::string inCapitals(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A file that cannot be looked at counts as the oldest.
struct timespec changedAt(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return {0, 0};
    return info.st_mtim;
}

bool earlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

}  // namespace

std::string foundRecoveryText(const std::string& newest, std::size_t count) {
    const std::string where = inCapitals(newest);
    if (count <= 1) return "UNSAVED MAP KEPT IN " + where + ". OPEN IT?";
    return std::to_string(count) + " UNSAVED MAPS KEPT, THE NEWEST IN " + where + ". OPEN IT?";
}

std::string newestRecoveryFile(const std::vector<std::string>& found) {
    std::string newest;
    struct timespec newestAt {};
    for (const std::string& path : found) {
        const struct timespec at = changedAt(path);
        // Of files changed at the same moment, the later name (the higher number).
        if (newest.empty() || !earlier(at, newestAt)) {
            newest = path;
            newestAt = at;
        }
    }
    return newest;
}

void offerFoundRecoveryFiles(EditorParts parts, const std::vector<std::string>& found) {
    if (found.empty()) return;
    const std::string newest = newestRecoveryFile(found);
    mouseHide();
    if (!askInMessageBox(parts.banks, parts.level, parts.ViewOrigin, foundRecoveryText(newest, found.size()))) return;
    // Its path may be longer than a typed name may be: the box opens it itself.
    mouseHide();
    {
        const LevelStep step(parts.history, parts.level);
        if (openMapFile(parts, newest)) parts.files.recoveredFrom(newest, fileOfRecovery(newest));
    }
    mouseShow();
}

}  // namespace tessel
