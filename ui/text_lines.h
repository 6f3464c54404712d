#pragma once
// A text broken into lines for a box: at the blanks, so that no word is cut.
// A word longer than a line (a whole path) starts a line of its own and is
// cut after a "/" where one falls inside the line, else at the line's end.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

std::vector<std::string> breakIntoLines(std::string_view text, std::size_t width);

// The same lines as one text for the message box, which cuts its text every
// 24 characters: each line but the last filled up with blanks.
std::string inBoxLines(std::string_view words);

}  // namespace tessel
