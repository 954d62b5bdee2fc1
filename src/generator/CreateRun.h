#pragma once

#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere {

// Creates one favourites page from inputs the Create command has checked:
// builds the root section and the sections of the ticked folders, honours
// Cancel, writes the page over the old one only when it is complete, and
// offers to open it. Every failure offers Retry or Cancel; the host is back
// in its editing state when this returns.
void RunCreate(Platform& platform, RunHost& host, const std::string& favouritesRoot,
               const PageOptions& options);

}  // namespace linkmere
