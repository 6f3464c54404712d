#pragma once
// The editor's waits in a page: the editor's loops block, so a wait hands the
// page back to the browser (the build's asyncify unwinds and rewinds the
// editor's stack) until the time is up or input arrives, whichever is first.
namespace tessel::web {

// Returns after at most the given seconds (an infinite time: only input ends
// it), earlier when wakeFromWait is called.
void waitForInput(double seconds);

// Called by the input handlers: ends the wait now under way, if any.
void wakeFromWait();

// Hands the page back to the browser for a moment, so that a picture just
// drawn reaches the screen before the editor goes on.
void letThePagePaint();

}  // namespace tessel::web
