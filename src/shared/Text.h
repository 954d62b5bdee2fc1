#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace linkmere {

inline constexpr std::string_view CrLf = "\r\n";

// The path separator of the system we run on: "/" on Linux, "\" on Windows.
extern const char PathSeparator;
// Whether the system takes names that differ only in letter case for the same (Windows).
extern const bool PathsIgnoreCase;

// The pieces one after the other. Appended, where GCC 12 at -O3 takes a
// chain of "+" on strings for an overlapping copy (a false -Wrestrict alarm).
std::string Concatenated(std::initializer_list<std::string_view> pieces);

// Removes the space character, and nothing else, from both ends.
constexpr std::string_view TrimmedSpaces(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && text[start] == ' ') ++start;
  while (end > start && text[end - 1] == ' ') --end;
  return text.substr(start, end - start);
}
std::string TrimSpaces(std::string_view text);

// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// "&" becomes "&amp;"; nothing else changes. The page title's heading uses this.
std::string EscapeAmpersands(std::string_view text);

// "&", "<", ">" and the double quote become entities, so that text from
// outside the program (file names, addresses) can never become markup or
// leave an attribute value.
void AppendEscapedMarkup(std::string& out, std::string_view text);
std::string EscapeMarkup(std::string_view text);

// The room WriteEscapedMarkup needs for a text of `size` bytes: each byte
// may become an entity of up to six, and 16 bytes are written at a time.
constexpr std::size_t EscapedMarkupRoom(std::size_t size) { return 6 * size + 16; }
// Writes `text` at `to` as AppendEscapedMarkup appends it, and returns the
// end of what it wrote. `to` has EscapedMarkupRoom(text.size()) bytes of room.
char* WriteEscapedMarkup(char* to, std::string_view text);
// The same for a text that is all ASCII; nullptr for any other, which
// leaves the bytes written so far undefined.
char* WriteEscapedAscii(char* to, std::string_view text);
// The same for a text that is well-formed UTF-8; nullptr for any other.
char* WriteEscapedUtf8(char* to, std::string_view text);

// ASCII letters folded to lower case; every other byte unchanged.
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ToLowerAscii(std::string_view text);

// The ASCII capitals of eight bytes held in an integer folded to lower case,
// all at once: a byte's top bit says whether it lies from 'A' to 'Z', and
// bytes from 0x80 on are left as they are.
constexpr std::uint64_t ToLowerAsciiEight(std::uint64_t bytes) {
  constexpr std::uint64_t EachByte = 0x0101010101010101;
  constexpr std::uint64_t TopBits = 0x80 * EachByte;
  const std::uint64_t low = bytes & ~TopBits;
  const std::uint64_t fromA = low + (0x80 - 'A') * EachByte;
  const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * EachByte;
  const std::uint64_t upper = fromA & ~pastZ & ~bytes & TopBits;
  return bytes | upper >> 2;  // 0x80 >> 2 is the 0x20 between the cases
}

// Whether `text` is `lowerCase` with any of its ASCII letters in either case.
constexpr bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ToLowerAscii(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

// 0 to 15 as "0" to "9" and "A" to "F".
constexpr char UpperHexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0x0Fu]; }

// "%" and the byte's two upper-case hex digits.
void AppendPercentEscaped(std::string& out, char byte);
// Each byte so.
void AppendPercentEscaped(std::string& out, std::string_view bytes);

// The folder, the separator and the name; no separator is added when the
// folder already ends with one.
std::string JoinPath(std::string_view folder, std::string_view name);
// The name joined to the folder path in `path` so, in room the caller keeps:
// a walk adds a name at every step and takes it off again (by resizing to
// the length before).
void AppendToPath(std::string& path, std::string_view name);

// Whether `path` is `folder` or lies below it, judged by the text of the two
// full paths (a trailing separator on `folder` is allowed). Never for an
// empty folder.
bool IsWithinFolder(std::string_view path, std::string_view folder);

// The text after the last separator (all of it when there is none).
std::string_view LastPathComponent(std::string_view path);

}  // namespace linkmere
