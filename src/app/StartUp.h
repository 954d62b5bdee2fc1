#pragma once

#include <string>

#include "platform/Platform.h"
#include "shared/PageOptions.h"

namespace linkmere {

// Said when the favourites folder cannot be listed.
inline constexpr const char* ListFailureMessage =
    "Sorry, an error occurred while loading the list of favourites.";

// What a front-end shows when it opens.
struct StartUpState {
  std::string favouritesRoot;
  // Every choice as stored, the folder list with its check marks included.
  PageOptions choices;
};

// Finds the favourites folder (asking the user when the system cannot
// tell), lists its folders with their remembered check marks and loads the
// other stored choices. Ends the program through the platform when there is
// no favourites folder it can list: silently when the user gave none, after
// a message when it cannot be listed.
StartUpState StartUp(const Platform& platform);

// The top-level folders of `favouritesRoot` in list order, each ticked as
// it was when the program last closed. Throws when the folder cannot be listed.
std::vector<FolderEntry> ListFavouritesFolders(const Platform& platform, const std::string& favouritesRoot);

}  // namespace linkmere
