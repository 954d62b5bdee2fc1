/*
 * Holds the Linux command line's fixed texts: the program's name, the --help lines about the
 * favourites folder and interrupted runs, and the reason a favourites folder was not found.
 */
#include "cli/SystemTexts.h"

namespace linkmere {

const char* const CommandName = "linkmere";
const char* const FavouritesFolderHelp =
    "Without --favourites, the favourites folder is ~/Favorites, or else the\n"
    "Favorites folder of the Wine prefix.\n";
const char* const FavouritesNotFoundReason = "neither ~/Favorites nor the Wine prefix's";
const char* const InterruptedStatusHelp = " 128+N  if interrupted by signal N.\n";

}  // namespace linkmere
