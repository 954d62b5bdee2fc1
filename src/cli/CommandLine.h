#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CommandLineRequest.h"

namespace linkmere {

// A command line that cannot be carried out. The message names the problem,
// without the program's name or the advice to try --help (UsageErrorText
// adds them).
struct UsageError {
  std::string message;

  bool operator==(const UsageError&) const = default;
};

using ParsedCommandLine = std::variant<CommandLineRequest, UsageError>;

// Reads the arguments that follow the program's name. No argument asks for
// the window. --help and --version win over every other option that is
// known; an option of --create given without it, --create together with
// --list-folders, --folder together with --all-folders, and a --types or
// --target value that is not one of those listed are usage errors. Whether a
// --folder name exists is left to the run (CheckFolderNames), which has the
// favourites folder's listing.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace linkmere
