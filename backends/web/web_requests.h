#pragma once
// What the page asks of the editor (Module.pageRequests, filled by the page
// and handed to the main loop between its passes): a stored map to open, the
// designer's folder to work in, or back to the stored maps. The folder
// switches happen here, so that the editor never changes folder inside a
// dialog; maps to open go on to the main loop.
#include <string>

#include "platform/backend.h"

namespace tessel::web {

// The next request for the main loop; folder switches before it are carried
// out on the way.
MachineRequest takePageRequest();

// A message for the editor's box, shown at the main loop's next pass.
void queueMessage(std::string text);

// Back to the stored maps, for the reason the page then shows.
void leaveOpenFolder(const std::string& reason);

}  // namespace tessel::web
