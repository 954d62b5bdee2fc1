#pragma once

#include <string>

#include "platform/Shell.h"

namespace linkmere {

// The folder that the question for the favourites folder gives as its
// example (FavouritesExample_<system>.cpp).
std::string FavouritesFolderExample(Shell& shell);

}  // namespace linkmere
