#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere {

// A window's Create button: the checks, both questions put to the user; the
// title and the file name written back as far as they were normalised,
// whatever the outcome (`writeBack`); a refusal shown; and on acceptance the
// run, the window its host. `drawProgress` brings the window's progress text
// up to date before every box of the run and when the run ends.
void CarryOutCreateCommand(const Platform& platform, RunHost& window, const std::string& favouritesRoot,
                           const PageOptions& choices,
                           const std::function<void(const PageOptions& normalised)>& writeBack,
                           const std::function<void()>& drawProgress);

}  // namespace linkmere
