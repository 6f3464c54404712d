#pragma once
// The window gets the application's icon once the sheet and the editor's
// palette are in place.

namespace tessel {

constexpr int WindowIconSize = 64;

void showWindowIcon();

}  // namespace tessel
