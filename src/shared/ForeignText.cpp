/*
 * Turns outside text into well-formed UTF-8. Names get U+FFFD for NULs and ill-formed sequences,
 * while addresses stop at their first NUL and percent-encode bad bytes. Each first checks the
 * whole text and returns it almost as is when valid; otherwise it walks the text one UTF-8 step at
 * a time.
 */
#include "shared/ForeignText.h"

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

std::string NameWithoutNul(std::string name) {
  if (name.find('\0') == std::string::npos) return name;
  return ReplaceAll(name, std::string_view("\0", 1), Utf8ReplacementCharacter);
}

std::string_view AddressUpToNul(std::string_view address) { return address.substr(0, address.find('\0')); }

// Most text is well-formed, and passes whole.
std::string NameText(std::string_view name) {
  if (IsUtf8(name)) return NameWithoutNul(std::string(name));
  std::string out;
  out.reserve(name.size());
  while (!name.empty()) {
    const Utf8Step step = NextUtf8Step(name);
    // An ill-formed step and a decoded NUL both become a single U+FFFD.
    if (!step.character || *step.character == 0) {
      out += Utf8ReplacementCharacter;
    } else {
      out += name.substr(0, step.length);
    }
    name.remove_prefix(step.length);
  }
  return out;
}

std::string AddressText(std::string_view address) {
  address = AddressUpToNul(address);
  if (IsUtf8(address)) return std::string(address);
  std::string out;
  out.reserve(address.size());
  while (!address.empty()) {
    const Utf8Step step = NextUtf8Step(address);
    if (step.character) {
      out += address.substr(0, step.length);
    } else {
      // Every byte of the ill-formed step is escaped, so "caf\xE9" keeps its last byte as "%E9".
      AppendPercentEscaped(out, address.substr(0, step.length));
    }
    address.remove_prefix(step.length);
  }
  return out;
}

}  // namespace linkmere
