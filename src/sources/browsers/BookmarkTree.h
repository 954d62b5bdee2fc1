#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace linkmere {

// A source of favourites that cannot be read: the text names the file and
// says what is wrong with it, for the user.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One folder or link of a browser's bookmarks.
struct BookmarkNode {
  bool folder = false;
  std::string name;
  std::string address;  // empty for a folder
  std::optional<UnixSeconds> added;
  // One past the index of the node's last descendant: a folder's contents
  // are the nodes between it and `end`.
  std::size_t end = 0;
};

// Folders nest no deeper than this, top-level folders counted: as deep as
// Firefox keeps them (255 below its menu), and what lies deeper is kept in
// the deepest folder, as Firefox keeps it. Every level costs a page one more
// space of indent on each of its lines, so a file of a million nested lists
// would otherwise make a page of a million million bytes.
inline constexpr std::size_t BookmarkDepthLimit = 256;

// What a browser's bookmarks may take in memory, names and addresses
// included; a source that needs more is refused, not read until memory runs out.
inline constexpr std::size_t BookmarkMemoryLimit = std::size_t{768} * 1024 * 1024;

// A browser's bookmarks in the browser's own order, flat: names and
// addresses as the browser keeps them, but for a NUL, which becomes U+FFFD in
// a name and ends an address, as in every source (shared/ForeignText.h).
// Each folder is followed by what it holds, so that walking and dropping a
// tree of any depth needs no recursion. The top level holds the links that are in no
// folder and the browser's own folders (the bookmarks bar, the menu, ...).
class BookmarkTree {
 public:
  // Opens a folder inside the open one; the folder's index, or nothing when
  // it lies too deep to be kept (its contents then go to the open folder).
  std::optional<std::size_t> OpenFolder(std::string name, std::optional<UnixSeconds> added);
  void CloseFolder();
  void AddLink(std::string name, std::string address, std::optional<UnixSeconds> added);
  // Names a folder once its name is known (a Bookmarks file may give it
  // after the folder's contents).
  void NameFolder(std::size_t index, std::string name, std::optional<UnixSeconds> added);
  // Closes every folder still open: what a file leaves open ends with it.
  void CloseAll();

  const std::vector<BookmarkNode>& Nodes() const { return nodes_; }
  // The names of the top-level folders, each once, in order.
  std::vector<std::string> TopLevelFolderNames() const;
  // How many links the tree holds.
  std::size_t LinkCount() const;

 private:
  void Count(const std::string& name, const std::string& address);

  std::vector<BookmarkNode> nodes_;
  std::vector<std::size_t> open_;  // the open folders' indices, outermost first
  std::size_t tooDeep_ = 0;        // folders opened beyond the limit and not yet closed
  std::size_t bytes_ = 0;
};

}  // namespace linkmere
