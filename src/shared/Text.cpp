#include "shared/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "shared/ByteSearch.h"

namespace linkmere {

std::string Concatenated(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string TrimSpaces(std::string_view text) { return std::string(TrimmedSpaces(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const auto found = from.empty() ? std::string_view::npos : text.find(from, start);
    if (found == std::string_view::npos) break;
    result.append(text, start, found - start);
    result.append(to);
    start = found + from.size();
  }
  result.append(text, start);
  return result;
}

std::string EscapeAmpersands(std::string_view text) { return ReplaceAll(text, "&", "&amp;"); }

namespace {

// The entity of each byte that has one; empty for every other byte.
constexpr std::array<std::string_view, 256> MarkupEntities = [] {
  std::array<std::string_view, 256> entities{};
  entities['&'] = "&amp;";
  entities['<'] = "&lt;";
  entities['>'] = "&gt;";
  entities['"'] = "&quot;";
  return entities;
}();

std::string_view MarkupEntity(char c) { return MarkupEntities[static_cast<unsigned char>(c)]; }

}  // namespace

// Appends the runs between special characters whole: the page is built from
// many short texts, and most of them need no escaping at all.
void AppendEscapedMarkup(std::string& out, std::string_view text) {
  for (std::size_t runStart = 0;;) {
    const std::size_t special = FindFirstOf<'&', '<', '>', '"'>(text, runStart);
    out.append(text.data() + runStart, special - runStart);
    if (special == text.size()) return;
    out += MarkupEntity(text[special]);
    runStart = special + 1;
  }
}

namespace {

// Each 16 bytes are copied whole, and the copy goes on from the first byte
// that needs a look: most texts are copied in a few moves and no call.
// `AsciiOnly`: nullptr at the first byte that is no ASCII.
template <bool AsciiOnly>
char* WriteEscaped(char* to, std::string_view text) {
  const char* from = text.data();
  const char* const end = from + text.size();
  while (from != end) {
    const std::size_t length = std::min<std::size_t>(16, static_cast<std::size_t>(end - from));
    unsigned char chunk[16] = {};
    if (length == 16) {
      std::memcpy(chunk, from, 16);
    } else {
      byte_search::CopyShort(chunk, reinterpret_cast<const unsigned char*>(from), length);
    }
    std::memcpy(to, chunk, 16);
    const auto marks = [](byte_search::Bytes16 bytes) -> byte_search::Marks16 {
      if constexpr (AsciiOnly) return byte_search::MarkupOrNonAscii(bytes);
      return (bytes == '&') | (bytes == '<') | (bytes == '>') | (bytes == '"');
    };
    const std::size_t special = byte_search::FirstMarkedIn16(chunk, marks);
    if (special >= length) {
      from += length;
      to += length;
      continue;
    }
    from += special;
    to += special;
    const std::string_view entity = MarkupEntity(*from);
    if (entity.empty()) return nullptr;  // no ASCII
    std::memcpy(to, entity.data(), entity.size());
    to += entity.size();
    ++from;
  }
  return to;
}

}  // namespace

char* WriteEscapedMarkup(char* to, std::string_view text) { return WriteEscaped<false>(to, text); }

char* WriteEscapedAscii(char* to, std::string_view text) { return WriteEscaped<true>(to, text); }

std::string EscapeMarkup(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  AppendEscapedMarkup(result, text);
  return result;
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLowerAscii(c);
  return result;
}

void AppendPercentEscaped(std::string& out, char byte) {
  const auto value = static_cast<unsigned char>(byte);
  out += '%';
  out += UpperHexDigit(value >> 4);
  out += UpperHexDigit(value);
}

void AppendPercentEscaped(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) AppendPercentEscaped(out, byte);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string result;
  result.reserve(folder.size() + 1 + name.size());  // one allocation for a path made for every file
  result.append(folder);
  AppendToPath(result, name);
  return result;
}

void AppendToPath(std::string& path, std::string_view name) {
  if (path.empty() || path.back() != PathSeparator) path += PathSeparator;
  path.append(name);
}

bool IsWithinFolder(std::string_view path, std::string_view folder) {
  while (folder.size() > 1 && folder.back() == PathSeparator) folder.remove_suffix(1);
  if (folder.empty() || path.size() < folder.size()) return false;
  const std::string_view start = path.substr(0, folder.size());
  const bool sameStart = PathsIgnoreCase ? ToLowerAscii(start) == ToLowerAscii(folder) : start == folder;
  if (!sameStart) return false;
  return path.size() == folder.size() || folder.back() == PathSeparator ||
         path[folder.size()] == PathSeparator;
}

std::string_view LastPathComponent(std::string_view path) {
  const auto separator = path.rfind(PathSeparator);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace linkmere
