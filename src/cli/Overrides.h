#pragma once

#include <optional>

#include "cli/CommandLine.h"
#include "shared/PageOptions.h"

namespace linkmere {

// Puts the command line's overrides over the stored choices. `options`
// comes with the stored choices and the favourites folder's top-level
// folders, listed in the window's order with their stored ticks; --folder
// ticks exactly the folders it names (matched byte for byte), --all-folders
// ticks every one. A --folder name that is not listed is a usage error, and
// `options` is left as it was.
std::optional<UsageError> ApplyOverrides(const CommandLineRequest& request, PageOptions& options);

}  // namespace linkmere
