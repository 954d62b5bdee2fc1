#include "app/FavouritesExample.h"
#include "shared/Text.h"

namespace linkmere {

// A folder of the user's own, as Linux has no place for favourites.
std::string FavouritesFolderExample(Shell& shell) { return JoinPath(shell.HomeFolder(), "Favorites"); }

}  // namespace linkmere
