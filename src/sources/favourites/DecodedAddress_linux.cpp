/*
 * Returns the UTF-8 bytes unchanged as the system's text.
 */
#include "sources/favourites/DecodedAddress.h"

namespace linkmere {

std::string DecodedAddressAsSystemText(std::string_view utf8) { return std::string(utf8); }

}  // namespace linkmere
