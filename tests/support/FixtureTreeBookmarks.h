#pragma once

#include <string>

#include "support/FakePlatform.h"

namespace linkmere::testing {

// The bookmark file of the ASCII fixture tree at `tree`, every link type and
// every folder but Unticked, as favourites-ascii-bookmarks.html keeps it.
std::string FixtureTreeBookmarkFile(FakePlatform& platform, const std::string& tree);

}  // namespace linkmere::testing
