#pragma once
// A message that the status line shows for a while: why the bell rang, the
// finding the view was moved to. A newer message replaces an older one.
#include <string>

namespace tessel {

constexpr double RefusalSeconds = 3.0;
constexpr double FindingSeconds = 10.0;

void sayOnStatusLine(std::string text, double seconds);
// The message being shown; empty once its time is over.
const std::string& statusMessage();
void forgetStatusMessage();

}  // namespace tessel
