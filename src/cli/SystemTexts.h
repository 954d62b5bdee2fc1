#pragma once

namespace linkmere {

// The command line's texts that differ from system to system
// (SystemTexts_<system>.cpp).

// The program's name, as typed at a prompt.
extern const char* const CommandName;
// Where the favourites folder is when --favourites is not given, as --help says it.
extern const char* const FavouritesFolderHelp;
// Why no favourites folder was found, as the message that says so puts it.
extern const char* const FavouritesNotFoundReason;
// The exit status of an interrupted run, as --help says it.
extern const char* const InterruptedStatusHelp;

}  // namespace linkmere
