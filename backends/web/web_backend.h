#pragma once
// The machine in a web page: the editor's frames on a canvas scaled by the
// largest whole factor that fits the page's stage (crisp, letterboxed), the
// pointer and keys of the page, the browser's clock, a Web Audio bell, the
// text screen as a panel of the page, and the working folder kept in the
// browser's storage.
#include <memory>

#include "platform/backend.h"

namespace tessel {

// keepsFiles: the working folder is kept in the browser's storage (it was
// read in); without it, saves stay in the page alone, as the page says.
std::unique_ptr<Backend> makeWebBackend(bool keepsFiles);

}  // namespace tessel
