#pragma once

#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere {

// Creates one favourites page from choices the Create command has accepted:
// walks the root and the ticked folders into the page, honours Cancel,
// writes the page over the old one only when it is complete, and offers to
// open it. Every failure offers Retry or Cancel; the host is back in its
// editing state when this returns.
void RunCreate(const Platform& platform, RunHost& host, const std::string& favouritesRoot,
               const PageOptions& options);

}  // namespace linkmere
