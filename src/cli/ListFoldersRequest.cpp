/*
 * Prints the favourites folder's top-level folders, one per line: "y" or "n" for the stored tick,
 * a tab, then the name. Returns ExitWritten, or the listing's own status when the listing fails.
 */
#include <variant>

#include "cli/ExitStatus.h"
#include "cli/FavouritesListing.h"
#include "cli/RequestPlatform.h"
#include "cli/Requests.h"

namespace linkmere {

int ListFolders(const CommandLineRequest& request, const CommandLineSystem& system, std::ostream& out,
                std::ostream& err) {
  // No progress line is shown, and the page is never opened.
  const RequestPlatform platform(system, err, false, [] { return false; });
  const auto listed = ListFavourites(request, platform, err);
  if (const int* status = std::get_if<int>(&listed)) return *status;
  for (const FolderEntry& folder : std::get<FavouritesListing>(listed).folders) {
    out << (folder.selected ? 'y' : 'n') << '\t' << folder.name << '\n';
  }
  out << std::flush;
  return ExitWritten;
}

}  // namespace linkmere
