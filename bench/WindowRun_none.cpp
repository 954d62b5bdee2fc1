/*
 * For builds without the Qt window: window runs report themselves unavailable, and asking for one
 * aborts.
 */
#include <cstdlib>

#include "WindowRun.h"

namespace linkmere::bench {

bool WindowRunAvailable() { return false; }

void RunThroughWindow(const std::string&, const PageOptions&) { std::abort(); }

void EndWindowRuns() {}

}  // namespace linkmere::bench
