#include "shared/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "shared/ByteSearch.h"
#include "shared/Utf8.h"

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

// The bytes that have a markup entity, and their entities.
struct Special {
  unsigned char byte;
  std::string_view entity;
};
constexpr Special Specials[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

// The entity of each byte that has one; empty for every other byte.
constexpr std::array<std::string_view, 256> MarkupEntities = [] {
  std::array<std::string_view, 256> entities{};
  for (const Special& special : Specials) entities[special.byte] = special.entity;
  return entities;
}();

std::string_view MarkupEntity(char c) { return MarkupEntities[static_cast<unsigned char>(c)]; }

// Each entity in eight bytes, for writing it in one move where the room
// written into holds that much.
struct PaddedEntity {
  char bytes[8];
  std::size_t size;  // none: the byte has no entity
};

constexpr std::array<PaddedEntity, 256> PaddedEntities = [] {
  std::array<PaddedEntity, 256> padded{};
  for (const Special& special : Specials) {
    PaddedEntity& into = padded[special.byte];
    for (std::size_t i = 0; i < special.entity.size(); ++i) into.bytes[i] = special.entity[i];
    into.size = special.entity.size();
  }
  return padded;
}();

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

// Where a writer of escaped text got to: the end of what it wrote, and the
// byte it stopped at, or nullptr when it wrote all there was.
struct Written {
  char* to;
  const unsigned char* stoppedAt;
};

// Each 16 bytes are copied whole, and the copy goes on from the first byte
// that needs a look: most texts are copied in a few moves and no call. A
// short tail is padded with zeros, which need none. Both the 16 bytes and
// an entity's eight may be written past what they hold, within the room
// EscapedMarkupRoom gives.
// `StopAtNonAscii`: the writing stops at the first byte that is no ASCII.
template <bool StopAtNonAscii>
byte_search::Marks16 MarksOf(byte_search::Bytes16 bytes) {
  byte_search::Marks16 marks = byte_search::Markup(bytes);
  // A byte that is no ASCII has its high bit set: it marks itself.
  if constexpr (StopAtNonAscii) marks |= reinterpret_cast<byte_search::Marks16>(bytes);
  return marks;
}

template <bool StopAtNonAscii>
[[gnu::always_inline]] inline Written WriteEscapedRun(char* to, const unsigned char* from,
                                                      const unsigned char* const end) {
  while (from != end) {
    // Two stretches of 16 at a time while neither needs a look.
    while (end - from >= 32) {
      const byte_search::Bytes16 first = byte_search::Load16(from);
      const byte_search::Bytes16 second = byte_search::Load16(from + 16);
      if (byte_search::HighBits(MarksOf<StopAtNonAscii>(first) | MarksOf<StopAtNonAscii>(second)) != 0) break;
      std::memcpy(to, &first, sizeof first);
      std::memcpy(to + 16, &second, sizeof second);
      from += 32;
      to += 32;
    }
    if (from == end) break;
    const auto length = std::min<std::size_t>(16, static_cast<std::size_t>(end - from));
    byte_search::Bytes16 bytes;
    if (length == 16) {
      bytes = byte_search::Load16(from);
    } else {
      unsigned char tail[16] = {};
      byte_search::CopyShort(tail, from, length);
      bytes = byte_search::Load16(tail);
    }
    std::memcpy(to, &bytes, sizeof bytes);
    const unsigned marked = byte_search::HighBits(MarksOf<StopAtNonAscii>(bytes));
    if (marked == 0) {
      from += length;
      to += length;
      continue;
    }
    const auto special = static_cast<std::size_t>(std::countr_zero(marked));
    from += special;
    to += special;
    const PaddedEntity& entity = PaddedEntities[*from];
    if (entity.size == 0) return {to, from};  // no ASCII
    std::memcpy(to, entity.bytes, sizeof entity.bytes);
    to += entity.size;
    ++from;
  }
  return {to, nullptr};
}

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

char* WriteEscapedMarkup(char* to, std::string_view text) {
  return WriteEscapedRun<false>(to, BytesOf(text), BytesOf(text) + text.size()).to;
}

char* WriteEscapedAscii(char* to, std::string_view text) {
  const Written written = WriteEscapedRun<true>(to, BytesOf(text), BytesOf(text) + text.size());
  return written.stoppedAt == nullptr ? written.to : nullptr;
}

// Runs of ASCII as WriteEscapedAscii writes them, and each character beyond
// them as it is, once it is found well-formed: one pass over the text.
char* WriteEscapedUtf8(char* to, std::string_view text) {
  const unsigned char* const end = BytesOf(text) + text.size();
  for (const unsigned char* from = BytesOf(text);;) {
    const Written written = WriteEscapedRun<true>(to, from, end);
    if (written.stoppedAt == nullptr) return written.to;
    const auto at = static_cast<std::size_t>(written.stoppedAt - BytesOf(text));
    const std::size_t character = Utf8CharacterLength(text, at);
    if (character == 0) return nullptr;
    std::memcpy(written.to, written.stoppedAt, character);
    to = written.to + character;
    from = written.stoppedAt + character;
  }
}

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
