/*
 * Turns text art into ArtPicture records, line by line. A folder read sorts its .txt paths and
 * appends each file's pictures in turn, so the result does not depend on directory order. Inside a
 * file, a null open pointer means the next line with text is a header; otherwise that line is a
 * pixel row of the open picture. The first fault throws, so no partial list is returned.
 */
#include "programs/make_sheet/art_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessel::sheet {
namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Returns -2 for a character outside the alphabet, because -1 is already SharedPixel, a valid
// result.
int pixelValue(char c) {
    if (c == '.' || c == '0') return 0;
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c == '_') return SharedPixel;
    return -2;
}

// Trailing blanks and a carriage return go too, so "..77..  # x" gives six pixels. Leading blanks
// stay and would count as pixels.
std::string stripComment(const std::string& line) {
    const auto hash = line.find('#');
    std::string s = hash == std::string::npos ? line : line.substr(0, hash);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

char artCharacter(int value) {
    if (value == SharedPixel) return '_';
    if (value == 0) return '.';
    // The value indexes the digits directly, so it must be 1..15 here.
    return "0123456789ABCDEF"[value];
}

std::vector<ArtPicture> readArtFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    std::vector<ArtPicture> pictures;
    ArtPicture* open = nullptr;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        // Tested before stripping, so a full comment line does not end a block. An indented one
        // strips to nothing and does.
        if (!line.empty() && line[0] == '#') continue;
        const std::string text = stripComment(line);
        if (text.empty()) {
            open = nullptr;
            continue;
        }
        if (open == nullptr) {
            std::istringstream header(text);
            ArtPicture p;
            std::string rest;
            // The second extraction must fail: "tileImages 3 x" is refused.
            if (!(header >> p.bank >> p.slot) || (header >> rest))
                fail(where, "expected a picture header \"<bank> <slot>\", got \"" + text + "\"");
            p.origin = where;
            pictures.push_back(std::move(p));
            // This pointer into the vector stays valid because push_back runs only while no
            // picture is open.
            open = &pictures.back();
            continue;
        }
        if (open->width == 0) open->width = static_cast<int>(text.size());
        if (static_cast<int>(text.size()) != open->width)
            fail(where, open->bank + " " + std::to_string(open->slot) + ": row is " + std::to_string(text.size()) +
                            " pixels wide, the first row " + std::to_string(open->width));
        for (char c : text) {
            const int v = pixelValue(c);
            if (v == -2) fail(where, std::string("'") + c + "' is not a pixel character");
            open->pixels.push_back(v);
        }
        ++open->height;
    }
    // A header may be followed by a blank line or the file's end, so missing rows are looked for
    // once here.
    for (const auto& p : pictures)
        if (p.height == 0) fail(p.origin, p.bank + " " + std::to_string(p.slot) + " has no rows");
    return pictures;
}

std::vector<ArtPicture> readArtFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fail(folder, "is not a folder");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    std::vector<ArtPicture> all;
    for (const auto& f : files) {
        auto some = readArtFile(f);
        all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    if (all.empty()) fail(folder, "holds no pictures");
    return all;
}

}  // namespace tessel::sheet
