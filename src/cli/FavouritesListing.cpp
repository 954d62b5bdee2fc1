/*
 * Finds the favourites folder of a run, from --favourites or else from the shell, and lists its
 * top-level folders. Every failure prints its message on err and returns ExitRefused instead of a
 * listing.
 */
#include "cli/FavouritesListing.h"

#include <exception>

#include "app/CreateCommand.h"
#include "app/StartUp.h"
#include "cli/CommandLineTexts.h"
#include "cli/ExitStatus.h"
#include "shared/ErrorDescription.h"
#include "shared/Text.h"

namespace linkmere {

std::variant<FavouritesListing, int> ListFavourites(const CommandLineRequest& request,
                                                    const Platform& platform, std::ostream& err) {
  FavouritesListing listing;
  if (request.favouritesFolder) {
    listing.root = *request.favouritesFolder;
    // Only existence is checked here; whether the entry is a folder is left to the listing.
    if (!platform.files.EntryExists(listing.root)) {
      err << MessageText(MissingFolderMessage) << std::flush;
      return ExitRefused;
    }
  } else {
    listing.root = platform.shell.FavouritesFolder();
    if (listing.root.empty()) {
      err << NoFavouritesFolderText() << std::flush;
      return ExitRefused;
    }
  }
  try {
    listing.folders = ListFavouritesFolders(platform, listing.root);
  } catch (const std::exception& failure) {
    err << MessageText(ListFailureMessage + std::string(CrLf) + ErrorDescription(failure)) << std::flush;
    return ExitRefused;
  }
  return listing;
}

}  // namespace linkmere
