#pragma once
// A drawing page as a person sees it: through the colours on show, each
// pixel a scale x scale square.
#include <string>

#include "programs/png/png_writer.h"

namespace tessel::png {

// page 0 is the drawing page, 1 the visible one. Returns false when the file
// cannot be written.
bool writePage(int page, const std::string& path, int scale = 1);

}  // namespace tessel::png
