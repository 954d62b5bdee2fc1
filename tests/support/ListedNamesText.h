#pragma once

#include <string>
#include <vector>

#include "platform/FolderListing.h"

namespace linkmere::testing {

// A listing's names, copied, so that expectations compare them as a list.
inline std::vector<std::string> Names(const ListedNames& names) { return {names.begin(), names.end()}; }

}  // namespace linkmere::testing
