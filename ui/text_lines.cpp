/*
 * Breaks text greedily into lines of limited width, then can join them into one padded string for
 * a box that cuts at fixed steps.
 */
#include "ui/text_lines.h"

#include <algorithm>

namespace tessel {

std::vector<std::string> breakIntoLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    // With width 0 the cutting loop below would remove nothing and never end.
    if (width == 0) return lines;
    std::string line;
    auto endLine = [&] {
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end;
        // An empty line falls through, so a first word is also checked for being too long.
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += ' ';
            line += word;
            continue;
        }
        endLine();
        while (word.size() > width) {
            const std::size_t slash = word.substr(0, width).rfind('/');
            // The slash stays on the upper line; a leading one is ignored, since cutting there
            // would leave it alone.
            const std::size_t cut = slash == std::string_view::npos || slash == 0 ? width : slash + 1;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        // The remainder is never empty, and following words may still join it.
        line = word;
    }
    endLine();
    return lines;
}

std::string inBoxLines(std::string_view words) {
    constexpr std::size_t BoxLine = 24;
    const std::vector<std::string> lines = breakIntoLines(words, BoxLine);
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += k + 1 < lines.size() ? lines[k] + std::string(BoxLine - lines[k].size(), ' ') : lines[k];
    return text;
}

}  // namespace tessel
