/*
 * Recognizes Windows path roots, drive-relative paths and device or reserved names by tests on the
 * text alone. PathRootLength finds a known prefix and then counts whole names past it to measure
 * the root. IsReservedName reduces a name to its stem before IsDeviceName checks it.
 */
#include <algorithm>
#include <array>

#include "shared/PathForms.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

// The length of `path` up to the end of its first `names` names, from `from` on.
std::size_t AfterNames(std::string_view path, std::size_t from, int names) {
  std::size_t end = from;
  for (int i = 0; i < names && end < path.size(); ++i) {
    if (i > 0) ++end;  // the separator between two names
    while (end < path.size() && !IsSeparator(path[end])) ++end;
  }
  return end;
}

}  // namespace

std::size_t PathRootLength(std::string_view path) {
  if (path.starts_with("\\\\?\\") || path.starts_with("\\\\.\\")) {
    const std::string_view rest = path.substr(4);
    // For "\\?\UNC\server\share", the root runs through two names starting after the eight-byte
    // prefix.
    if (EqualsIgnoringAsciiCase(rest.substr(0, 4), "unc\\")) return AfterNames(path, 8, 2);
    // For "\\?\C:", four bytes of prefix plus two of drive give 6.
    if (StartsWithDrive(rest)) return 6;
    // Any other prefixed path, such as "\\.\pipe", takes its first name into the root.
    return AfterNames(path, 4, 1);
  }
  // For a share like "\\server\share\x", the root is 14 bytes: two separators, "server", a
  // separator and "share".
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return AfterNames(path, 2, 2);
  return StartsWithDrive(path) ? 2 : 0;
}

bool IsDriveRelative(std::string_view path) {
  return StartsWithDrive(path) && (path.size() == 2 || !IsSeparator(path[2]));
}

const std::string_view ReservedNameCharacters = "?:";

bool IsReservedName(std::string_view name) {
  // A trailing dot or space reserves the name outright, as with "page.".
  if (!name.empty() && (name.back() == '.' || name.back() == ' ')) return true;
  // The device's name before any extension, and the spaces before that.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return IsDeviceName(stem);
}

bool IsDeviceName(std::string_view name) {
  static constexpr std::array<std::string_view, 4> Named = {"con", "nul", "aux", "prn"};
  const std::string lower = ToLowerAscii(name);
  if (std::find(Named.begin(), Named.end(), lower) != Named.end()) return true;
  // COM and LPT take exactly one digit from 1 to 9, so "com0" and "com10" are ordinary names.
  const bool numbered = lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt"));
  return numbered && lower[3] >= '1' && lower[3] <= '9';
}

}  // namespace linkmere
