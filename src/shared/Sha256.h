#pragma once

#include <string>
#include <string_view>

namespace linkmere {

// The SHA-256 digest of the bytes in Base64, as a Content-Security-Policy
// source names an inline style or script ("sha256-" and this).
std::string Sha256Base64(std::string_view bytes);

}  // namespace linkmere
