#include "cli/SystemTexts.h"

namespace linkmere {

// linkmere.exe would be Linkmere.exe, the window, on a system that ignores
// the case of names.
const char* const CommandName = "linkmere-cli";
const char* const FavouritesFolderHelp =
    "Without --favourites, the favourites folder is the user's Favorites folder,\n"
    "as Windows names it.\n";
const char* const FavouritesNotFoundReason = "Windows names none for this user";
// The console's events count as the signals of the C library's names.
const char* const InterruptedStatusHelp =
    " 128+N  if interrupted: 130 by Ctrl+C (SIGINT), 149 by Ctrl+Break (SIGBREAK),\n"
    "        143 when the console is closed or the user logs off (SIGTERM).\n";

}  // namespace linkmere
