#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// Text from outside the program (a name, an address, a title) as a document
// in UTF-8 holds it: one rule for every format, whatever the source.

// A NUL, which no document holds: in a name it becomes U+FFFD, and an
// address ends at its first, as a shortcut file's does. The sources apply
// this as they read, so that no writer ever meets a NUL.
std::string NameWithoutNul(std::string name);
std::string_view AddressUpToNul(std::string_view address);

// A name as well-formed UTF-8: each ill-formed sequence becomes U+FFFD, as
// browsers decode it, and so does a NUL.
std::string NameText(std::string_view name);

// An address as well-formed UTF-8: it ends at its first NUL, and each byte
// of an ill-formed sequence is percent-encoded, which keeps it for the
// browser ("caf\xE9" becomes "caf%E9").
std::string AddressText(std::string_view address);

}  // namespace linkmere
