/*
 * Builds the flat tree as a reader reports folders and links in order. open_ holds the indices of
 * the open folders, and closing one sets its end to the current node count. Folders past
 * BookmarkDepthLimit are counted in tooDeep_ instead, so their closes are absorbed and their
 * contents go to the deepest kept folder. Each name and address added is charged against
 * BookmarkMemoryLimit.
 */
#include "sources/browsers/BookmarkTree.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "shared/ForeignText.h"

namespace linkmere {

std::optional<std::size_t> BookmarkTree::OpenFolder(std::string name, std::optional<UnixSeconds> added) {
  // With 256 folders open a 257th is not stored; counting it lets its own CloseFolder be absorbed.
  if (open_.size() >= BookmarkDepthLimit) {
    ++tooDeep_;
    return std::nullopt;
  }
  name = NameWithoutNul(std::move(name));
  Count(name, {});
  const std::size_t index = nodes_.size();
  nodes_.push_back({true, std::move(name), {}, added, 0});
  open_.push_back(index);
  return index;
}

void BookmarkTree::CloseFolder() {
  // The over-deep folders were opened last, so their closes come first.
  if (tooDeep_ > 0) {
    --tooDeep_;
    return;
  }
  // A close with no folder open is ignored.
  if (open_.empty()) return;
  nodes_[open_.back()].end = nodes_.size();
  open_.pop_back();
}

// A link without a name shows its address, as browsers show it.
void BookmarkTree::AddLink(std::string name, std::string address, std::optional<UnixSeconds> added) {
  address.resize(AddressUpToNul(address).size());
  name = name.empty() ? address : NameWithoutNul(std::move(name));
  Count(name, address);
  const std::size_t index = nodes_.size();
  // A link holds nothing, so its end is just past itself.
  nodes_.push_back({false, std::move(name), std::move(address), added, index + 1});
}

void BookmarkTree::NameFolder(std::size_t index, std::string name, std::optional<UnixSeconds> added) {
  name = NameWithoutNul(std::move(name));
  Count(name, {});
  nodes_[index].name = std::move(name);
  nodes_[index].added = added;
}

void BookmarkTree::CloseAll() {
  tooDeep_ = 0;
  while (!open_.empty()) CloseFolder();
}

std::vector<std::string> BookmarkTree::TopLevelFolderNames() const {
  std::vector<std::string> names;
  std::unordered_set<std::string_view> seen;
  // Jumping to each node's end skips everything nested, so only the top level is visited.
  for (std::size_t index = 0; index < nodes_.size(); index = nodes_[index].end) {
    const BookmarkNode& node = nodes_[index];
    if (node.folder && seen.insert(node.name).second) names.push_back(node.name);
  }
  return names;
}

std::size_t BookmarkTree::LinkCount() const {
  return static_cast<std::size_t>(
      std::count_if(nodes_.begin(), nodes_.end(), [](const BookmarkNode& node) { return !node.folder; }));
}

void BookmarkTree::Count(const std::string& name, const std::string& address) {
  bytes_ += sizeof(BookmarkNode) + name.size() + address.size();
  if (bytes_ > BookmarkMemoryLimit) {
    throw SourceError("it holds more bookmarks than Linkmere can read (more than " +
                      std::to_string(BookmarkMemoryLimit / (1024 * 1024)) + " MiB of them)");
  }
}

}  // namespace linkmere
