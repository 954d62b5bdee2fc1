#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sections/FavouritesWriter.h"
#include "sections/SectionWalk.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"
#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// Walks a browser's bookmarks for one run as the walk of the favourites
// folder walks its tree, with the same choices: the links in no folder are
// the root's, the browser's own folders are the top-level folders, and
// their folders are subfolders. Within a folder the browser's order is kept.
// Before each folder it shows the folder as progress, lets the user act,
// and stops when Cancel has been requested.
class BookmarkWalk : public SectionWalk {
 public:
  BookmarkWalk(const BookmarkTree& tree, RunHost& host, const PageOptions& options, FavouritesWriter& writer);

  // The links in no folder.
  void WalkRootSection() override;

  // Every top-level folder named `folderName`, as one section (a bookmark
  // file may hold two of one name; both are the user's).
  void WalkFolderSection(const std::string& folderName) override;

 private:
  bool Enter(const std::string& progressText);
  bool WalkFolder(std::size_t folder);
  bool AddLink(const BookmarkNode& link);

  const std::vector<BookmarkNode>& nodes_;
  RunHost& host_;
  const PageOptions& options_;
  FavouritesWriter& writer_;
  const bool wantsDates_;
  // Each top-level folder's name and where the folders of that name are, so
  // that a tree of many top-level folders is not searched for each one.
  std::unordered_map<std::string_view, std::vector<std::size_t>> topLevelFolders_;
};

}  // namespace linkmere
