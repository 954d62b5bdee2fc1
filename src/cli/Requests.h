#pragma once

#include <ostream>

#include "cli/CommandLineRequest.h"
#include "cli/CommandLineRunner.h"

namespace linkmere {

// --list-folders: "y" or "n", a tab and the name, one top-level folder a
// line, in the window's order. Returns the exit status.
int ListFolders(const CommandLineRequest& request, const CommandLineSystem& system, std::ostream& out,
                std::ostream& err);

// --create: the page from the stored choices and the overrides. Returns the exit status.
int CreatePage(const CommandLineRequest& request, const CommandLineSystem& system, std::ostream& err);

}  // namespace linkmere
