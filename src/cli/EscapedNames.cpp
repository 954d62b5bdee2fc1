/*
 * Turns a folder name into one printable line and back. EscapedName writes a backslash, a newline,
 * a tab and the other control bytes as backslash escapes. UnescapedName reads those escapes back
 * and leaves any other text, including stray backslashes, as it is.
 */
#include "cli/EscapedNames.h"

#include <optional>

#include "shared/Text.h"

namespace linkmere {

namespace {

// Bytes 0x80 and up are not control bytes, so UTF-8 names pass through unescaped.
bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::optional<unsigned> HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return static_cast<unsigned>(digit - '0');
  const char lower = ToLowerAscii(digit);
  if (lower >= 'a' && lower <= 'f') return static_cast<unsigned>(lower - 'a' + 10);
  return std::nullopt;
}

// The byte that "\x" and two hex digits at the start of `text` stand for.
std::optional<char> HexEscaped(std::string_view text) {
  if (!text.starts_with("\\x") || text.size() < 4) return std::nullopt;
  const std::optional<unsigned> high = HexValue(text[2]);
  const std::optional<unsigned> low = HexValue(text[3]);
  if (!high || !low) return std::nullopt;
  // For example, "\x1B" gives 1 << 4 | 11 = 27.
  return static_cast<char>(*high << 4 | *low);
}

}  // namespace

std::string EscapedName(std::string_view name) {
  std::string escaped;
  escaped.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (IsControlByte(byte)) {
      escaped += "\\x";
      escaped += UpperHexDigit(byte >> 4);
      escaped += UpperHexDigit(byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string UnescapedName(std::string_view text) {
  std::string name;
  name.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    // An escaped backslash is taken first, so "\\x41" gives a backslash followed by "x41", not
    // "A".
    if (rest.starts_with("\\\\")) {
      name += '\\';
      ++at;
    } else if (rest.starts_with("\\n")) {
      name += '\n';
      ++at;
    } else if (rest.starts_with("\\t")) {
      name += '\t';
      ++at;
    } else if (const std::optional<char> byte = HexEscaped(rest)) {
      name += *byte;
      // Together with the loop's own step, this skips all four characters of the escape.
      at += 3;
    } else {
      name += text[at];
    }
  }
  return name;
}

}  // namespace linkmere
