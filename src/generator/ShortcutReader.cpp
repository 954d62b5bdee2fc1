#include "generator/ShortcutReader.h"

#include <algorithm>
#include <exception>

#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimSpacesView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return text.size() == lowerCase.size() && ToLowerAscii(text) == lowerCase;
}

// Up to the first carriage return or line feed, or all of the text.
std::size_t LineLength(std::string_view text) {
  const auto end = std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
  return static_cast<std::size_t>(end - text.begin());
}

// "[name]", spaces around it allowed; nothing when the line is no section header.
bool IsSectionHeader(std::string_view line, std::string_view& name) {
  const std::string_view trimmed = TrimSpacesView(line);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return false;
  name = trimmed.substr(1, trimmed.size() - 2);
  return true;
}

// The value of a line whose key is URL; false for any other line.
bool IsUrlLine(std::string_view line, std::string_view& value) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  if (!EqualsIgnoringCase(TrimSpacesView(line.substr(0, equals)), "url")) return false;
  value = TrimSpacesView(line.substr(equals + 1));
  return true;
}

// The shortcut's values of interest: the first URL line anywhere, and the
// first URL line of the [InternetShortcut.W] section, where Windows keeps
// addresses its code page cannot hold (as UTF-7).
struct UrlLines {
  std::string_view plain;
  std::string_view wide;
  bool foundWide = false;
};

UrlLines FindUrlLines(std::string_view text) {
  if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
  UrlLines found;
  bool foundPlain = false;
  bool inWideSection = false;
  while (!text.empty() && !found.foundWide) {
    const std::size_t end = LineLength(text);
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.size() ? end : end + 1);

    std::string_view section;
    std::string_view value;
    if (IsSectionHeader(line, section)) {
      inWideSection = EqualsIgnoringCase(section, "internetshortcut.w");
    } else if (IsUrlLine(line, value)) {
      if (!foundPlain) found.plain = value;
      foundPlain = true;
      if (inWideSection) found.wide = value;
      found.foundWide = inWideSection;
    }
  }
  return found;
}

}  // namespace

std::string FindShortcutAddress(Platform& platform, std::string_view contents) {
  const UrlLines lines = FindUrlLines(contents);
  if (lines.foundWide && !lines.wide.empty()) {
    if (const auto decoded = platform.DecodeUtf7(lines.wide)) {
      std::string address = TrimSpaces(*decoded);
      if (!address.empty()) return address;
    }
  }
  return std::string(lines.plain);
}

LinkType ClassifyAddress(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return LinkType::Others;
  const std::string scheme = ToLowerAscii(address.substr(0, colon));
  if (scheme == "http" || scheme == "https") return LinkType::WebSites;
  if (scheme == "ftp") return LinkType::FtpSites;
  if (scheme == "file") return LinkType::LocalFiles;
  return LinkType::Others;
}

std::string ReadShortcut(Platform& platform, const std::string& path, const LinkTypeSet& linkTypes) {
  std::string address;
  try {
    address = FindShortcutAddress(platform, platform.ReadWholeFile(path));
  } catch (const std::exception&) {
    return {};  // a shortcut that cannot be read simply has no link
  }
  if (address.empty() || !linkTypes.Includes(ClassifyAddress(address))) return {};
  return address;
}

}  // namespace linkmere
