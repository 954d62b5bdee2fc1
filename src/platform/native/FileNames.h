#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FolderListing.h"

namespace linkmere {

// Rules for the names in a listing, the same on every system, so that one
// favourites tree gives the same page wherever it is read.

// The name ends in ".url" in any letter case (and is more than that).
bool HasShortcutExtension(std::string_view name);

// Ascending name order: names compared with ASCII letters folded to lower
// case, ties broken by the raw bytes.
bool NameOrder(std::string_view a, std::string_view b);

// Names gathered one after the other from a folder's entries, then put into
// NameOrder. A thread that lists many folders keeps one for them all, so
// that gathering and sorting allocate only while its buffers grow.
class GatheredNames {
 public:
  // Afresh for each listing: one that failed may have left names behind.
  void Clear();
  void Add(std::string_view name);
  // Puts the names into NameOrder.
  void SortByName();

  std::size_t size() const { return keys_.size(); }
  std::size_t Bytes() const { return names_.size(); }
  // The i-th name gathered, or in NameOrder once sorted.
  std::string_view operator[](std::size_t i) const {
    return {names_.data() + keys_[i].start, keys_[i].length};
  }

 private:
  struct Key {
    std::size_t start;
    std::size_t length;
    std::uint64_t foldedStart;
  };

  std::string names_;
  std::vector<Key> keys_;
};

// The listing of the shortcut files and subfolders, each in the order they
// are in, made in the room of `listing`.
void ListingFrom(const GatheredNames& shortcutFiles, const GatheredNames& subfolders, FolderListing& listing);

// A listing's lists as Files::ListShortcutFiles and Files::ListSubfolders
// give them; `folder` is the listed folder.
std::vector<std::string> ShortcutFilesOf(const FolderListing& listing);
std::vector<std::string> SubfolderPathsOf(const std::string& folder, const FolderListing& listing);

}  // namespace linkmere
