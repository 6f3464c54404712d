// Feeds arbitrary bytes to the checker. It must never crash, refuse only with
// the reader's own errors, leave the level being edited alone, and point
// every finding at a real line of the file, in order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check/map_file_check.h"
#include "map/level.h"
#include "map/map_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Level level;
    level.grid(4, 7) = 30;
    const MapGrid before = level.grid;
    const MapFileCheck check = checkMapText(bytes);
    if (!(level.grid == before)) std::abort();
    if (check.errorCode != 0) {
        if (check.errorCode != 62 && check.errorCode != 13 && check.errorCode != 6 && check.errorCode != 14)
            std::abort();
        if (!check.findings.empty()) std::abort();
        return 0;
    }
    // Every line end is a LF, a CR LF or a lone CR.
    int lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))) ++lines;
    for (const Finding& finding : check.findings)
        if (finding.place.line < 1 || finding.place.line > lines || finding.place.field < 1 || finding.text.empty())
            std::abort();
    if (!std::is_sorted(check.findings.begin(), check.findings.end(),
                        [](const Finding& a, const Finding& b) { return a.place < b.place; }))
        std::abort();
    return 0;
}
