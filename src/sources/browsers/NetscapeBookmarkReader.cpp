#include "sources/browsers/NetscapeBookmarkReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One tag: its lower-case name, whether it closes an element, its
// attributes' text and where the text after it starts.
struct Tag {
  std::string name;
  bool closing = false;
  std::string_view attributes;
  std::size_t after = 0;
  bool ended = true;  // false for a tag cut off by the end of the file, which counts for nothing
};

// The tag at `start` (a "<"), or nothing when it is no tag. A ">" inside a
// quoted value does not end it; a tag that never ends runs to the end.
std::optional<Tag> ReadTag(std::string_view text, std::size_t start) {
  Tag tag;
  std::size_t at = start + 1;
  if (at < text.size() && text[at] == '/') {
    tag.closing = true;
    ++at;
  }
  const std::size_t nameStart = at;
  while (at < text.size() && IsNameCharacter(text[at])) ++at;
  if (at == nameStart) return std::nullopt;
  tag.name = ToLowerAscii(text.substr(nameStart, at - nameStart));
  const std::size_t attributesStart = at;
  while (at < text.size() && text[at] != '>') {
    if (text[at] == '"' || text[at] == '\'') {
      const std::size_t close = text.find(text[at], at + 1);
      at = close == std::string_view::npos ? text.size() : close + 1;
    } else {
      ++at;
    }
  }
  tag.attributes = text.substr(attributesStart, std::min(at, text.size()) - attributesStart);
  tag.after = std::min(at + 1, text.size());
  tag.ended = at < text.size();
  return tag;
}

// The value of the attribute `lowerCaseName`, entities not yet decoded.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view lowerCaseName) {
  std::size_t at = 0;
  while (at < attributes.size()) {
    while (at < attributes.size() && (IsSpace(attributes[at]) || attributes[at] == '/')) ++at;
    const std::size_t nameStart = at;
    while (at < attributes.size() && !IsSpace(attributes[at]) && attributes[at] != '=') ++at;
    const std::string_view name = attributes.substr(nameStart, at - nameStart);
    while (at < attributes.size() && IsSpace(attributes[at])) ++at;
    std::string_view value;
    if (at < attributes.size() && attributes[at] == '=') {
      ++at;
      while (at < attributes.size() && IsSpace(attributes[at])) ++at;
      if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
        const std::size_t close = std::min(attributes.find(attributes[at], at + 1), attributes.size());
        value = attributes.substr(at + 1, close - at - 1);
        at = close + 1;
      } else {
        const std::size_t valueStart = at;
        while (at < attributes.size() && !IsSpace(attributes[at])) ++at;
        value = attributes.substr(valueStart, at - valueStart);
      }
    }
    if (!name.empty() && ToLowerAscii(name) == lowerCaseName) return value;
    if (name.empty() && at == nameStart) ++at;
  }
  return std::nullopt;
}

// The character of a numeric reference's digits ("#38", "#x26"); nothing
// when they are no number.
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
  // Too large a number is no character, as one beyond Unicode is not.
  return error == std::errc() ? static_cast<char32_t>(value) : char32_t{0x110000};
}

// The text with character references decoded; one that is not understood stays as written.
std::string DecodeEntities(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> Named[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t ampersand = text.find('&');
    out += text.substr(0, ampersand);
    if (ampersand == std::string_view::npos) break;
    text.remove_prefix(ampersand);
    const std::size_t semicolon = text.substr(0, 12).find(';');
    bool decoded = false;
    if (semicolon != std::string_view::npos) {
      const std::string_view reference = text.substr(1, semicolon - 1);
      if (reference.starts_with('#')) {
        if (const auto character = NumericReference(reference.substr(1))) {
          // A reference to NUL is U+FFFD, as browsers read it.
          AppendUtf8(out, *character == 0 ? char32_t{0xFFFD} : *character);
          decoded = true;
        }
      } else {
        for (const auto& [name, replacement] : Named) {
          if (ToLowerAscii(reference) == name) {
            out += replacement;
            decoded = true;
            break;
          }
        }
      }
    }
    const std::size_t used = decoded ? semicolon + 1 : 1;
    if (!decoded) out += '&';
    text.remove_prefix(used);
  }
  return out;
}

// A name without the line ends (and the white space with them) that a file's
// layout put around it; spaces that are part of the name stay.
std::string NameFromText(std::string_view text) {
  const auto layoutRun = [](std::string_view run) {
    return run.find_first_of("\r\n") != std::string_view::npos;
  };
  const std::size_t first = text.find_first_not_of(" \t\r\n\f");
  if (first == std::string_view::npos) return layoutRun(text) ? std::string() : DecodeEntities(text);
  if (layoutRun(text.substr(0, first))) text.remove_prefix(first);
  const std::size_t last = text.find_last_not_of(" \t\r\n\f");
  if (layoutRun(text.substr(last + 1))) text = text.substr(0, last + 1);
  return DecodeEntities(text);
}

std::optional<UnixSeconds> DateAttribute(std::string_view attributes) {
  const auto value = Attribute(attributes, "add_date");
  if (!value) return std::nullopt;
  UnixSeconds seconds = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), seconds);
  // Some exporters write 0 for a time they do not know.
  if (error != std::errc() || end != value->data() + value->size() || seconds <= 0) return std::nullopt;
  return seconds;
}

// The tags that give a bookmark file its shape: one of them ends the text of
// a name that was not closed.
bool IsStructural(const Tag& tag) {
  return tag.name == "dl" || tag.name == "dt" || tag.name == "dd" || tag.name == "h3" || tag.name == "a" ||
         tag.name == "hr";
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  BookmarkTree Read() {
    while (position_ < text_.size()) {
      const std::size_t open = text_.find('<', position_);
      if (open == std::string_view::npos) break;
      position_ = open + 1;
      if (text_.substr(open).starts_with("<!--")) {
        SkipComment(open);
        continue;
      }
      if (const auto tag = ReadTag(text_, open)) {
        position_ = tag->after;
        if (tag->ended) Handle(*tag);
      }
    }
    tree_.CloseAll();
    return std::move(tree_);
  }

 private:
  void SkipComment(std::size_t open) {
    const std::size_t end = text_.find("-->", open + 4);
    position_ = end == std::string_view::npos ? text_.size() : end + 3;
  }

  void Handle(const Tag& tag) {
    if (tag.name == "dl") {
      if (tag.closing) {
        CloseList();
      } else {
        OpenList();
      }
    } else if (tag.name == "h3" && !tag.closing) {
      pendingFolder_ = PendingFolder{ElementText("h3"), DateAttribute(tag.attributes)};
    } else if (tag.name == "a" && !tag.closing) {
      pendingFolder_.reset();
      const auto address = Attribute(tag.attributes, "href");
      std::string name = ElementText("a");
      if (address) tree_.AddLink(std::move(name), DecodeEntities(*address), DateAttribute(tag.attributes));
    } else if (tag.name == "dt" || tag.name == "hr") {
      pendingFolder_.reset();
    }
  }

  // A list right after a folder's heading is that folder's; any other list
  // only holds items of the folder it is in.
  void OpenList() {
    const bool opensFolder = pendingFolder_.has_value();
    if (pendingFolder_) tree_.OpenFolder(std::move(pendingFolder_->name), pendingFolder_->added);
    pendingFolder_.reset();
    lists_.push_back(opensFolder);
  }

  void CloseList() {
    pendingFolder_.reset();
    if (lists_.empty()) return;
    if (lists_.back()) tree_.CloseFolder();
    lists_.pop_back();
  }

  // The text of the element just opened, up to its end tag or to the next
  // tag that gives the file its shape; other tags inside it are left out.
  std::string ElementText(std::string_view name) {
    std::string text;
    while (position_ < text_.size()) {
      const std::size_t open = text_.find('<', position_);
      const std::size_t textEnd = open == std::string_view::npos ? text_.size() : open;
      text += text_.substr(position_, textEnd - position_);
      position_ = textEnd;
      if (open == std::string_view::npos) break;
      if (text_.substr(open).starts_with("<!--")) {
        SkipComment(open);
        continue;
      }
      const auto tag = ReadTag(text_, open);
      if (!tag) {
        text += '<';
        position_ = open + 1;
        continue;
      }
      if (tag->closing && tag->name == name) {
        position_ = tag->after;
        break;
      }
      if (IsStructural(*tag)) break;  // handled by the caller's loop
      position_ = tag->after;
    }
    return NameFromText(text);
  }

  struct PendingFolder {
    std::string name;
    std::optional<UnixSeconds> added;
  };

  std::string_view text_;
  std::size_t position_ = 0;
  BookmarkTree tree_;
  std::optional<PendingFolder> pendingFolder_;
  std::vector<bool> lists_;  // for each open list, whether it is a folder's
};

}  // namespace

bool LooksLikeNetscapeBookmarks(std::string_view fileStart) {
  const std::string lower = ToLowerAscii(fileStart);
  if (lower.find("<!doctype netscape-bookmark-file-1") != std::string::npos) return true;
  return lower.find("<dl") != std::string::npos && lower.find("<dt") != std::string::npos;
}

BookmarkTree ReadNetscapeBookmarks(std::string_view text) { return Reader(text).Read(); }

}  // namespace linkmere
