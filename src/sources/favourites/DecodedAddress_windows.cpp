/*
 * Keeps ASCII bytes and percent-encodes each byte of a multi-byte UTF-8 sequence on its own, so
 * the result is all ASCII.
 */
#include "shared/PercentEncoding.h"
#include "sources/favourites/DecodedAddress.h"

namespace linkmere {

std::string DecodedAddressAsSystemText(std::string_view utf8) {
  std::string address;
  address.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Bytes from 0x80 up belong only to multi-byte sequences.
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      address += utf8[i];
    } else {
      AppendPercentEncoded(address, utf8.substr(i, 1));
    }
  }
  return address;
}

}  // namespace linkmere
