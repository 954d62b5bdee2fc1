#include "sources/favourites/ShortcutReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "shared/ByteSearch.h"
#include "shared/ErrorDescription.h"
#include "shared/Text.h"
#include "shared/Utf16.h"
#include "sources/favourites/DecodedAddress.h"

namespace linkmere {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The line from its first character other than a space on.
std::string_view FromFirstNonSpace(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && line[first] == ' ') ++first;
  return line.substr(first);
}

// The lines of a text, each ended by a carriage return, a line feed, or the
// two together.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  // The next line; false after the last one.
  bool Next(std::string_view& line) {
    if (start_ >= text_.size()) return false;
    const std::size_t end = FindFirstOf<'\r', '\n'>(text_, start_);
    line = text_.substr(start_, end - start_);
    start_ = end + 1;
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++start_;
    return true;
  }

  // Goes on from `position`, where a line ends or begins.
  void GoTo(std::size_t position) { start_ = position; }

  // Goes on with the line that holds the next `c`; the lines before it are skipped.
  void SkipToLineWith(char c) { SkipToLineHolding(std::min(text_.find(c, start_), text_.size())); }

  // Goes on with the line that holds the byte at `position`, which lies
  // ahead (at the text's end: there); the lines before it are skipped.
  void SkipToLineHolding(std::size_t position) {
    std::size_t lineStart = position;
    while (lineStart > start_ && lineStart < text_.size() && text_[lineStart - 1] != '\r' &&
           text_[lineStart - 1] != '\n')
      --lineStart;
    start_ = lineStart;
  }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
};

// A value ends at its first NUL, as Windows' own reading of such files has it.
std::string_view UpToNul(std::string_view value) { return value.substr(0, value.find('\0')); }

// "[name]", spaces after it allowed; false when the line, from its first
// character other than a space, is no section header.
bool IsSectionHeader(std::string_view content, std::string_view& name) {
  std::size_t end = content.size();
  while (end > 0 && content[end - 1] == ' ') --end;
  if (end < 2 || content.front() != '[' || content[end - 1] != ']') return false;
  name = content.substr(1, end - 2);
  return true;
}

// The value of a line whose key (the text before its first "=", spaces
// trimmed) is URL; false for any other line. Looked at from the line's
// first character other than a space.
bool IsUrlLine(std::string_view content, std::string_view& value) {
  if (content.size() < 4 || ToLowerAscii(content[0]) != 'u' || ToLowerAscii(content[1]) != 'r' ||
      ToLowerAscii(content[2]) != 'l')
    return false;
  std::size_t equals = 3;
  while (equals < content.size() && content[equals] == ' ') ++equals;
  if (equals == content.size() || content[equals] != '=') return false;
  value = TrimmedSpaces(UpToNul(content.substr(equals + 1)));
  return true;
}

// The shortcut's values of interest: the first URL line anywhere, and the
// first URL line of the [InternetShortcut.W] section, where Windows keeps
// addresses its code page cannot hold (as UTF-7).
struct UrlLines {
  std::string_view plain;
  std::string_view wide;
  bool foundWide = false;

  // The wide value is worth decoding only where it says something the plain
  // line does not: Windows writes the same text twice when the code page
  // holds the whole address, and other programs do so without escaping a
  // "+" as UTF-7 wants, so decoding it would cut the address short. When the
  // wide line is the first URL line of all, there is no plain one to prefer.
  bool WideDiffers() const { return plain.data() == wide.data() || plain != wide; }
};

// How nearly every shortcut begins: the header of its own section, and its
// address on the next line; many have a section before that which holds
// only the address of the page they were made from.
constexpr std::string_view UsualStart = "[InternetShortcut]\r\nURL=";
constexpr std::string_view BaseUrlSection = "[DEFAULT]\r\nBASEURL=";

// Where the usual start lies: at the text's start, or on the line after a
// BASEURL section's one line; npos elsewhere.
std::size_t UsualStartIn(std::string_view text) {
  if (text.starts_with(UsualStart)) return 0;
  if (!text.starts_with(BaseUrlSection)) return std::string_view::npos;
  const std::size_t lineEnd = FindFirstOf<'\r', '\n'>(text, BaseUrlSection.size());
  const std::string_view rest = text.substr(lineEnd);
  if (!rest.starts_with("\r\n") || !rest.substr(2).starts_with(UsualStart)) return std::string_view::npos;
  return lineEnd + 2;
}

// The URL lines from where `lines` stands on, one line at a time; `found`
// holds what the lines before it gave.
UrlLines FindUrlLinesFrom(Lines lines, UrlLines found, bool foundPlain) {
  bool inWideSection = false;
  for (std::string_view line; !found.foundWide && lines.Next(line);) {
    // Only a section header or a URL line matters, and their first letter
    // tells them from the many other lines at once.
    const std::string_view content = FromFirstNonSpace(line);
    std::string_view section;
    std::string_view value;
    if (content.starts_with('[')) {
      if (IsSectionHeader(content, section))
        inWideSection = EqualsIgnoringAsciiCase(section, "internetshortcut.w");
    } else if (IsUrlLine(content, value)) {
      if (!foundPlain) found.plain = value;
      foundPlain = true;
      if (inWideSection) found.wide = value;
      found.foundWide = inWideSection;
    }
    // Once the first address is known, only the header of the section that
    // holds the wide one can matter: the lines up to the next "[" need no look.
    if (foundPlain && !inWideSection) lines.SkipToLineWith('[');
  }
  return found;
}

[[gnu::always_inline]] inline UrlLines FindUrlLines(std::string_view text) {
  if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
  const std::size_t usualStart = UsualStartIn(text);
  if (usualStart == std::string_view::npos) return FindUrlLinesFrom(Lines(text), {}, false);
  // Its lines say what the loop would find in them. The value ends at its
  // line's end or at a NUL before it, both looked for at once.
  UrlLines found;
  const std::size_t valueStart = usualStart + UsualStart.size();
  const std::size_t valueEnd = FindFirstOf<'\r', '\n', '\0'>(text, valueStart);
  found.plain = TrimmedSpaces(text.substr(valueStart, valueEnd - valueStart));
  const bool endedByNul = valueEnd < text.size() && text[valueEnd] == '\0';
  const std::size_t end = endedByNul ? FindFirstOf<'\r', '\n'>(text, valueEnd) : valueEnd;
  // With the first address known, only a section header can matter, and
  // most shortcuts have none further on: their lines are not looked at.
  const std::size_t header = text.find('[', end);
  if (header == std::string_view::npos) return found;
  Lines lines(text);
  lines.GoTo(end);
  lines.SkipToLineHolding(header);
  return FindUrlLinesFrom(lines, found, true);
}

}  // namespace

namespace {

// The address `contents` holds, as FindShortcutAddress finds it: viewed in
// `contents`, or in `decoded` where the wide value was decoded.
[[gnu::always_inline]] inline std::string_view AddressIn(Files& files, std::string_view contents,
                                                         std::string& decoded) {
  const UrlLines lines = FindUrlLines(contents);
  if (lines.foundWide && !lines.wide.empty() && lines.WideDiffers()) {
    if (const auto wide = files.DecodeUtf7(lines.wide)) {
      decoded = TrimSpaces(UpToNul(*wide));
      // UTF-7 can spell a line end, which no line of the file can hold, and
      // an address is one line: such a value is not taken.
      if (!decoded.empty() && decoded.find_first_of("\r\n") == std::string::npos) return decoded;
    }
  }
  return lines.plain;
}

}  // namespace

std::string FindShortcutAddress(Files& files, std::string_view contents) {
  std::string decoded;
  return std::string(AddressIn(files, contents, decoded));
}

namespace {

// `byte` where the `i`-th of eight bytes read from memory into an integer lies.
constexpr std::uint64_t AsByte(std::size_t i, unsigned char byte) {
  return std::uint64_t{byte} << (std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i);
}

// Up to the first eight bytes of `text` in an integer, as memory holds them
// (zeros after its end), so that they are compared all at once.
constexpr std::uint64_t FirstEight(std::string_view text) {
  std::uint64_t bytes = 0;
  if (!std::is_constant_evaluated() && text.size() >= sizeof bytes) {
    std::memcpy(&bytes, text.data(), sizeof bytes);
    return bytes;
  }
  for (std::size_t i = 0; i < std::min(text.size(), sizeof bytes); ++i) {
    bytes |= AsByte(i, static_cast<unsigned char>(text[i]));
  }
  return bytes;
}

// A known scheme and its colon, as an address that has it begins.
struct SchemeStart {
  std::uint64_t bytes;
  std::uint64_t mask;  // the bytes of the scheme and its colon
  LinkType type;
};

constexpr std::size_t KnownSchemeCount() {
  std::size_t count = 0;
  for (const LinkTypeRow& row : LinkTypeRows) count += row.schemes.size();
  return count;
}

constexpr std::array<SchemeStart, KnownSchemeCount()> KnownSchemeStarts() {
  std::array<SchemeStart, KnownSchemeCount()> starts{};
  std::size_t next = 0;
  for (const LinkTypeRow& row : LinkTypeRows) {
    for (const std::string_view scheme : row.schemes) {
      if (scheme.size() >= 8) throw "a scheme and its colon fit in eight bytes";
      std::uint64_t mask = AsByte(scheme.size(), 0xFF);
      for (std::size_t i = 0; i < scheme.size(); ++i) mask |= AsByte(i, 0xFF);
      starts[next++] = {FirstEight(scheme) | AsByte(scheme.size(), ':'), mask, row.type};
    }
  }
  return starts;
}

}  // namespace

// An address is of the type whose scheme, with its colon, it begins with,
// in any letter case; the few known ones are compared with its first eight
// bytes at once.
LinkType ClassifyAddress(std::string_view address) {
  static constexpr std::array Known = KnownSchemeStarts();
  const std::uint64_t start = ToLowerAsciiEight(FirstEight(address));
  for (const SchemeStart& known : Known) {
    if ((start & known.mask) == known.bytes) return known.type;
  }
  return UnclaimedLinkType();
}

namespace {

// A line that runs to the cut is not whole, and neither would its address
// be: the text ends with the last line end (nothing when there is none).
std::string_view WholeLines(std::string_view text, bool cut) {
  return cut ? text.substr(0, text.find_last_of("\r\n") + 1) : text;
}

// The address of a shortcut file in UTF-16, as the system's text in
// `decoded`. Kept apart, so that the text it decodes the file into costs
// the usual file nothing.
[[gnu::noinline]] std::string_view WideAddressOf(Files& files, std::string_view bytes, Utf16ByteOrder order,
                                                 bool cut, std::string& decoded) {
  // As UTF-8, no longer than the bytes read may be.
  const Utf16Decoded asUtf8 = DecodeUtf16(bytes.substr(2), order, ShortcutReadLimit);
  const std::string_view address = AddressIn(files, WholeLines(asUtf8.utf8, cut || asUtf8.cut), decoded);
  return decoded = DecodedAddressAsSystemText(address);
}

// The address in the start of a shortcut file, `bytes` (`cut`: the file
// goes on), viewed in it or in `decoded`: none unless it is of a type in
// `linkTypes`.
std::string_view AddressOf(Files& files, std::string_view bytes, bool cut, const LinkTypeSet& linkTypes,
                           std::string& decoded) {
  // Both marks of UTF-16 begin with a byte that UTF-8 never holds, which
  // tells nearly every file apart at once.
  const bool mayBeWide = !bytes.empty() && static_cast<unsigned char>(bytes[0]) >= 0xFE;
  const std::optional<Utf16ByteOrder> wide = mayBeWide ? Utf16ByteOrderMark(bytes) : std::nullopt;
  const std::string_view address = wide ? WideAddressOf(files, bytes, *wide, cut, decoded)
                                        : AddressIn(files, WholeLines(bytes, cut), decoded);
  if (!address.empty() && !linkTypes.Includes(ClassifyAddress(address))) return {};
  return address;
}

}  // namespace

std::string_view ShortcutAddressIn(Files& files, const FileStartInRoom& start, const LinkTypeSet& linkTypes,
                                   std::string& decoded) {
  return AddressOf(files, start.bytes, start.cut, linkTypes, decoded);
}

ShortcutReading ReadShortcutFile(Files& files, const std::string& path, const LinkTypeSet& linkTypes) {
  ShortcutReading reading;
  try {
    FileStart start = files.ReadFileStart(path, ShortcutReadLimit);
    std::string decoded;
    reading.address = AddressOf(files, start.bytes, start.cut, linkTypes, decoded);
  } catch (const std::exception& failure) {
    return {{}, ErrorDescription(failure)};
  }
  return reading;
}

// A shortcut that cannot be read simply has no link.
std::string ReadShortcut(Files& files, const std::string& path, const LinkTypeSet& linkTypes) {
  return ReadShortcutFile(files, path, linkTypes).address;
}

}  // namespace linkmere
