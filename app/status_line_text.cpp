/*
 * Turns the gathered facts into lines cut to the strip's width. The usual three lines are built
 * first, then a message is laid over them from the bottom, so whatever it does not cover stays
 * readable.
 */
#include "app/status_line_text.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "map/level_facts.h"
#include "map/piece_names.h"
#include "ui/text_lines.h"

namespace tessel {

namespace {

std::string fitted(std::string text) {
    if (text.size() > static_cast<std::size_t>(StatusLineWidth)) text.resize(StatusLineWidth);
    return text;
}

std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The file's line: the name gives way, from its front, to the rest.
std::string fileLine(const StatusFacts& facts) {
    const std::string rest =
        "  WALLS " + std::to_string(wallStyleNumber(facts.wallStyle)) + "  " +
        (facts.findings == 0 ? std::string("NO FINDINGS")
                             : std::to_string(facts.findings) + (facts.findings == 1 ? " FINDING" : " FINDINGS"));
    std::string name = facts.fileName.empty() ? std::string("NO FILE") : inEditorFont(facts.fileName);
    if (facts.unsaved) name = "*" + name;
    // With the rest "  WALLS 1  NO FINDINGS" (22 characters) the name has room for 18: a name of
    // 20 becomes ".." and its last 16, which fills the 40 exactly.
    const std::size_t room = static_cast<std::size_t>(StatusLineWidth) - std::min(rest.size(), std::size_t{39});
    if (name.size() > room) name = ".." + name.substr(name.size() - (room - 2));
    return fitted(name + rest);
}

}  // namespace

std::string inEditorFont(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // toupper is undefined for negative values, which a plain char above 127 may be, hence the
        // cast first.
        const auto upper = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
        shown += hasOwnGlyph(upper) ? static_cast<char>(upper) : ' ';
    }
    return shown;
}

StatusLines statusLineText(const StatusFacts& facts) {
    StatusLines lines;
    if (facts.pointer)
        lines[0] = fitted(twoDigits(facts.pointer->column) + "," + twoDigits(facts.pointer->row) + " " +
                          cellName(facts.pointer->code));
    lines[1] = fitted("PUT " + pieceName(facts.selectedPiece + 1));
    // pieceName is asked for one more than the selection: the default 2 gives name 3.
    lines[2] = fileLine(facts);
    if (!facts.message.empty()) {
        std::vector<std::string> said = breakIntoLines(inEditorFont(facts.message), StatusLineWidth);
        if (said.size() > static_cast<std::size_t>(StatusLineCount)) said.resize(StatusLineCount);
        const std::size_t first = static_cast<std::size_t>(StatusLineCount) - said.size();
        for (std::size_t i = 0; i < said.size(); ++i) lines[first + i] = fitted(said[i]);
    }
    return lines;
}

}  // namespace tessel
