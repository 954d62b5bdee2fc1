/*
 * Tells whether an address starts with a javascript, vbscript or data scheme. It lowercases ASCII
 * letters and skips leading bytes up to space, as well as any tab, line feed or carriage return.
 */
#include "generator/ScriptAddress.h"

#include <array>
#include <string>

namespace linkmere {

namespace {

constexpr std::array<std::string_view, 3> ScriptSchemes = {"javascript:", "vbscript:", "data:"};

// The length of "javascript:", the longest scheme compared: " Java\tScript:x" gives "javascript:".
constexpr std::size_t LongestScheme = 11;

bool IsIgnoredInScheme(char c) { return c == '\t' || c == '\n' || c == '\r'; }

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsScriptAddress(std::string_view address) {
  while (!address.empty() && static_cast<unsigned char>(address.front()) <= 0x20) address.remove_prefix(1);
  std::string scheme;
  for (const char c : address) {
    if (scheme.size() == LongestScheme) break;
    if (!IsIgnoredInScheme(c)) scheme += ToLower(c);
  }
  for (const std::string_view script : ScriptSchemes) {
    if (std::string_view(scheme).substr(0, script.size()) == script) return true;
  }
  return false;
}

}  // namespace linkmere
