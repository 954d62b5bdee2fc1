#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/CommandLineRequest.h"
#include "platform/Platform.h"

namespace linkmere {

// The favourites folder of a run and its top-level folders, in the window's
// order with their stored ticks.
struct FavouritesListing {
  std::string root;
  std::vector<FolderEntry> folders;
};

// The folder --favourites gives, else the system's, as at start-up but
// never asked for, and its listing. When there is none, it does not exist,
// or it cannot be listed: the exit status, after a message on `err`.
std::variant<FavouritesListing, int> ListFavourites(const CommandLineRequest& request,
                                                    const Platform& platform, std::ostream& err);

}  // namespace linkmere
