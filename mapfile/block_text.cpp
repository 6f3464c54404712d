/*
 * Turns a block of cell codes into comma-separated lines and back. Reading works inward: the text
 * is cut into lines, each line into fields, each field into a 16-bit code. A bad field empties its
 * row, and an empty row refuses the whole text, so no partial block comes out.
 */
#include "mapfile/block_text.h"

#include <charconv>
#include <vector>

#include "mapfile/map_file.h"

namespace tessel {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<CellCode> codeFrom(std::string_view field) {
    field = trimmed(field);
    if (field.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Parsing must use up the field: "12x" gives 12 but stops before the x, so it is refused. A
    // leading plus is refused too, as from_chars takes none.
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<CellCode>(value);
}

// The codes of one line, or an empty row when it is not a row.
std::vector<CellCode> rowFrom(std::string_view line) {
    std::vector<CellCode> row;
    for (;;) {
        const std::size_t comma = line.find(',');
        const std::optional<CellCode> code = codeFrom(line.substr(0, comma));
        // An empty row can mean failure because a good line yields at least one code. The size is
        // tested before the push, so a full row refuses one more.
        if (!code || row.size() == BlockColumnsMost) return {};
        row.push_back(*code);
        if (comma == std::string_view::npos) return row;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string blockText(const LevelBlock& block) {
    std::string text;
    for (int r = 0; r < block.rows; ++r) {
        for (int c = 0; c < block.columns; ++c) {
            if (c > 0) text += ',';
            appendField(text, block.at(c, r));
        }
        text += '\n';
    }
    return text;
}

std::optional<LevelBlock> blockFromText(std::string_view text) {
    // One final line end goes, LF before CR; a second leaves an empty line, which is refused.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    LevelBlock block;
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<CellCode> row = rowFrom(line);
        if (row.empty() || block.rows == BlockRowsMost) return std::nullopt;
        if (block.rows > 0 && static_cast<int>(row.size()) != block.columns) return std::nullopt;
        block.columns = static_cast<int>(row.size());
        block.codes.insert(block.codes.end(), row.begin(), row.end());
        ++block.rows;
        if (end == std::string_view::npos) return block;
        text.remove_prefix(end + 1);
    }
}

}  // namespace tessel
