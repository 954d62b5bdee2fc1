/*
 * Every answer turns on the path separator: a backslash means Windows.
 */
#include "support/SystemDifferences.h"

#include <cstdio>

#include "shared/Text.h"

namespace linkmere::testing {

namespace {

bool OnWindows() { return PathSeparator == '\\'; }

}  // namespace

bool FileNamesMayHoldMarkupCharacters() { return !OnWindows(); }

bool CanLinkFolders() { return !OnWindows(); }

std::string SystemAddress(std::string_view utf8) {
  if (!OnWindows()) return std::string(utf8);
  std::string text;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
      continue;
    }
    char escaped[4];
    // Each byte from 0x80 becomes "%XX" in upper-case hex, so "é" (C3 A9) gives "%C3%A9". Four
    // chars hold the three plus the terminator.
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    text += escaped;
  }
  return text;
}

std::string PathOfFailure(const std::string& description) {
  // The last ": " splits: "Permission denied: fav/News" gives "fav/News"; text without one gives
  // "".
  const auto separator = description.rfind(": ");
  return separator == std::string::npos ? std::string() : description.substr(separator + 2);
}

}  // namespace linkmere::testing
