/*
 * Tests whether an address starts with one of three script schemes, after stripping leading bytes
 * up to 0x20 and dropping tabs and line breaks from its first characters.
 */
#include "formats/ScriptAddress.h"

#include <array>
#include <string>

#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::array<std::string_view, 3> ScriptSchemes = {"javascript:", "vbscript:", "data:"};

constexpr std::size_t LongestScheme = 11;

bool IsIgnoredInScheme(char c) { return c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool IsScriptAddress(std::string_view address) {
  while (!address.empty() && static_cast<unsigned char>(address.front()) <= 0x20) address.remove_prefix(1);
  std::string scheme;
  for (const char c : address) {
    // Eleven kept characters, the length of "javascript:", are enough to decide any of the three
    // schemes.
    if (scheme.size() == LongestScheme) break;
    if (!IsIgnoredInScheme(c)) scheme += ToLowerAscii(c);
  }
  for (const std::string_view script : ScriptSchemes) {
    if (std::string_view(scheme).substr(0, script.size()) == script) return true;
  }
  return false;
}

}  // namespace linkmere
