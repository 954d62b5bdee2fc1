#include "sources/browsers/ChromiumBookmarksReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace linkmere {

namespace {

using Json = nlohmann::json;

// Seconds between 1601-01-01, where Chromium counts its microseconds from, and 1970-01-01.
constexpr std::int64_t WindowsEpochOffset = 11644473600;

// What a root is called when its node has no name of its own.
constexpr std::pair<std::string_view, std::string_view> RootNames[] = {
    {"bookmark_bar", "Bookmarks bar"}, {"other", "Other bookmarks"}, {"synced", "Mobile bookmarks"}};

// "line 3, column 7" for the byte at `at`, or for the end when `at` is the text's size.
std::string LineAndColumn(std::string_view text, std::size_t at) {
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  // A character's bytes after its first are not counted again.
  const auto column = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) +
                      1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<UnixSeconds> ChromiumTime(const std::string& microseconds) {
  std::int64_t value = 0;
  const char* end = microseconds.data() + microseconds.size();
  const auto [stop, error] = std::from_chars(microseconds.data(), end, value);
  if (error != std::errc() || stop != end || value <= 0) return std::nullopt;
  return value / 1000000 - WindowsEpochOffset;
}

// A bookmark node being read: its fields arrive in any order, a folder's
// name often after its contents.
struct OpenNode {
  std::string rootKey;  // empty below the roots
  std::string type;
  std::string name;
  std::string url;
  std::string dateAdded;
  bool openedFolder = false;
  std::optional<std::size_t> folderIndex;  // nothing for a folder too deep to keep
};

// Reads the document as a stream of events into the tree, keeping only the
// nodes it is inside: no document tree in memory, and no recursion however
// deep the nodes nest.
class BookmarksHandler {
 public:
  enum class Frame { Document, Roots, Node, Children, Other };

  BookmarkTree tree;
  bool sawRoots = false;
  // Where the text stopped being JSON: the number of bytes read, that one included.
  std::optional<std::size_t> errorAt;

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
  bool binary(Json::binary_t&) { return true; }

  bool string(Json::string_t& value) {
    if (frames_.empty() || frames_.back() != Frame::Node) return true;
    OpenNode& node = nodes_.back();
    if (key_ == "type") node.type = std::move(value);
    if (key_ == "name") node.name = std::move(value);
    if (key_ == "url") node.url = std::move(value);
    if (key_ == "date_added") node.dateAdded = std::move(value);
    return true;
  }

  bool key(Json::string_t& value) {
    key_ = std::move(value);
    return true;
  }

  bool start_object(std::size_t) {
    const Frame parent = frames_.empty() ? Frame::Other : frames_.back();
    Frame frame = Frame::Other;
    if (frames_.empty()) {
      frame = Frame::Document;
    } else if (parent == Frame::Document && key_ == "roots") {
      frame = Frame::Roots;
      sawRoots = true;
    } else if (parent == Frame::Roots || parent == Frame::Children) {
      frame = Frame::Node;
      nodes_.push_back({});
      if (parent == Frame::Roots) nodes_.back().rootKey = key_;
    }
    frames_.push_back(frame);
    return true;
  }

  bool end_object() {
    if (frames_.back() == Frame::Node) EndNode();
    frames_.pop_back();
    return true;
  }

  bool start_array(std::size_t) {
    Frame frame = Frame::Other;
    if (!frames_.empty() && frames_.back() == Frame::Node && key_ == "children") {
      OpenNode& node = nodes_.back();
      if (!node.openedFolder) node.folderIndex = tree.OpenFolder(node.name, ChromiumTime(node.dateAdded));
      node.openedFolder = true;
      frame = Frame::Children;
    }
    frames_.push_back(frame);
    return true;
  }

  bool end_array() {
    frames_.pop_back();
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    errorAt = position;
    return false;
  }

 private:
  // A node with contents is a folder, whatever its type says; one of type
  // "url" a link; a root is a folder even when empty. Anything else (a
  // separator, say) is left out.
  void EndNode() {
    OpenNode node = std::move(nodes_.back());
    nodes_.pop_back();
    if (!node.rootKey.empty() && node.name.empty()) node.name = DefaultRootName(node.rootKey);
    const std::optional<UnixSeconds> added = ChromiumTime(node.dateAdded);
    if (node.openedFolder) {
      if (node.folderIndex) tree.NameFolder(*node.folderIndex, std::move(node.name), added);
      tree.CloseFolder();
    } else if (node.type == "url") {
      tree.AddLink(std::move(node.name), std::move(node.url), added);
    } else if (!node.rootKey.empty()) {
      tree.OpenFolder(std::move(node.name), added);
      tree.CloseFolder();
    }
  }

  static std::string DefaultRootName(std::string_view rootKey) {
    for (const auto& [key, name] : RootNames) {
      if (key == rootKey) return std::string(name);
    }
    return std::string(rootKey);
  }

  std::vector<Frame> frames_;
  std::vector<OpenNode> nodes_;
  std::string key_;
};

// Where the JSON breaks, in a user's words: the line and the column (in
// characters, from 1) of the byte that broke it, the bytes read counting
// that one.
std::string WhereTextBreaks(std::string_view text, std::size_t bytesRead) {
  if (bytesRead > text.size()) {
    return "it ends before its text is complete (" + LineAndColumn(text, text.size()) + ")";
  }
  return "its text is damaged at " + LineAndColumn(text, bytesRead == 0 ? 0 : bytesRead - 1);
}

}  // namespace

bool LooksLikeJsonObject(std::string_view fileStart) {
  if (fileStart.starts_with("\xEF\xBB\xBF")) fileStart.remove_prefix(3);
  const std::size_t first = fileStart.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && fileStart[first] == '{';
}

BookmarkTree ReadChromiumBookmarks(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  BookmarksHandler handler;
  if (!Json::sax_parse(text.begin(), text.end(), &handler)) {
    throw SourceError("it is not a valid Bookmarks file: " +
                      WhereTextBreaks(text, handler.errorAt.value_or(0)));
  }
  if (!handler.sawRoots) throw SourceError("it is JSON but holds no browser's bookmarks (no \"roots\")");
  return std::move(handler.tree);
}

}  // namespace linkmere
