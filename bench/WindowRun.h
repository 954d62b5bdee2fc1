#pragma once

#include <string>

#include "shared/PageOptions.h"

namespace linkmere::bench {

// Whether this build can measure a run through the real window's host.
bool WindowRunAvailable();

// One create run with the program's own window (offscreen) as its host, so
// that the event pump at every folder is counted.
void RunThroughWindow(const std::string& favouritesRoot, const PageOptions& options);

// Closes the window and Qt's application after the last run, if there were any.
void EndWindowRuns();

}  // namespace linkmere::bench
