#include "shared/Text.h"

#include <algorithm>

namespace linkmere {

std::string Concatenated(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string_view TrimmedSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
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

std::string_view MarkupEntity(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return {};
  }
}

}  // namespace

// Appends the runs between special characters whole: the page is built from
// many short texts, and most of them need no escaping at all.
void AppendEscapedMarkup(std::string& out, std::string_view text) {
  constexpr auto special = [](char c) { return c == '&' || c == '<' || c == '>' || c == '"'; };
  auto runStart = text.begin();
  for (auto it = std::find_if(text.begin(), text.end(), special); it != text.end();
       it = std::find_if(it + 1, text.end(), special)) {
    out.append(runStart, it);
    out += MarkupEntity(*it);
    runStart = it + 1;
  }
  out.append(runStart, text.end());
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

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
  return text.size() == lowerCase.size() &&
         std::equal(text.begin(), text.end(), lowerCase.begin(),
                    [](char c, char lower) { return ToLowerAscii(c) == lower; });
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
  if (result.empty() || result.back() != PathSeparator) result += PathSeparator;
  result.append(name);
  return result;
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
