#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Names gathered from a folder's entries, then put into NameOrder. A name is
// either copied into the gatherer's room or, where the system's own buffer
// holds it until the listing is made, viewed there. A thread that lists many
// folders keeps one for them all, so that gathering and sorting allocate
// only while its buffers grow.
class GatheredNames {
 public:
  // Afresh for each listing: one that failed may have left names behind.
  void Clear();
  // A name copied into the gatherer's room.
  void Add(std::string_view name);
  // A name viewed where it lies, which must stay there until KeepViewed is
  // called or the listing is made.
  void AddViewed(std::string_view name) {
    keys_.push_back({name.data(), name.size(), FoldedStart(name)});
    bytes_ += name.size();
  }
  // The names viewed so far are copied into the gatherer's room: where they
  // lie is about to be reused.
  void KeepViewed();
  // Puts the names into NameOrder.
  void SortByName();

  std::size_t size() const { return keys_.size(); }
  std::size_t Bytes() const { return bytes_; }
  // The i-th name gathered, or in NameOrder once sorted.
  std::string_view operator[](std::size_t i) const { return {keys_[i].start, keys_[i].length}; }

 private:
  struct Key {
    const char* start;
    std::size_t length;
    std::uint64_t foldedStart;
  };
  // Room for names, in blocks that never move, so that a name copied stays
  // where its key says.
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };

  static std::uint64_t FoldedStart(std::string_view name);
  char* RoomFor(std::size_t size);

  std::vector<Key> keys_;
  std::size_t bytes_ = 0;     // of all the names
  std::size_t keptKeys_ = 0;  // the keys before it view names in the blocks
  std::vector<Block> blocks_;
  std::size_t blockInUse_ = 0;
  std::size_t usedInBlock_ = 0;
};

// The listing of the shortcut files and subfolders, each in the order they
// are in, made in the room of `listing`.
void ListingFrom(const GatheredNames& shortcutFiles, const GatheredNames& subfolders, FolderListing& listing);

// A listing's lists as Files::ListShortcutFiles and Files::ListSubfolders
// give them; `folder` is the listed folder.
std::vector<std::string> ShortcutFilesOf(const FolderListing& listing);
std::vector<std::string> SubfolderPathsOf(const std::string& folder, const FolderListing& listing);

}  // namespace linkmere
