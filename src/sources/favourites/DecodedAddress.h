#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// An address that a shortcut held as Unicode (a UTF-16 file), given as
// UTF-8, as the system's own text (DecodedAddress_<system>.cpp): on Linux
// the same bytes; on Windows ASCII with every other byte percent-encoded, as
// a UTF-7 value decodes there, so that it holds in any code page.
std::string DecodedAddressAsSystemText(std::string_view utf8);

}  // namespace linkmere
