#include "app/FavouritesExample.h"

namespace linkmere {

// The place Windows first kept the favourites in, which the question has always named.
std::string FavouritesFolderExample(Shell&) { return "C:\\Windows\\Favorites"; }

}  // namespace linkmere
