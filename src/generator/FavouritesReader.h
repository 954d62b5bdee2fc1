#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"

namespace linkmere {

// The TARGET attribute every link of the page carries, with its leading
// space: empty for the same place, otherwise the frame's name in quotes.
std::string TargetAttribute(const PageOptions& options);

// Turns the folders of one favourites tree into the lines of HTML lists,
// appending to the page being built. One reader serves a whole run; each
// line produced at depth d starts with d spaces.
class FavouritesReader {
 public:
  FavouritesReader(Platform& platform, RunHost& host, const PageOptions& options, std::string favouritesRoot);

  const std::string& FavouritesRoot() const { return root_; }

  // One list item per shortcut in `folder` whose address is of an included type.
  void ListFolderLinks(const std::string& folder, std::size_t depth, std::string& out);

  // The top-level favourites folder `folderName` at depth 1: its links, then,
  // when subfolders are included, a nested list for every subfolder that
  // yields a link. Appends nothing once Cancel has been requested.
  void WalkFolder(const std::string& folderName, std::string& out);

 private:
  void Walk(const std::string& folder, std::size_t depth, std::string& out);
  void AppendLinks(const std::string& folder, const std::vector<std::string>& shortcutFiles,
                   std::size_t depth, std::string& out);
  void AppendFolderItem(const std::string& subfolder, const FolderIdentity& identity, std::size_t depth,
                        std::string& out);
  void AppendLinkLine(std::string_view name, std::string_view address, std::size_t depth,
                      std::string& out) const;
  bool IsOnWalkPath(const FolderIdentity& identity) const;

  Platform& platform_;
  RunHost& host_;
  const PageOptions& options_;
  const std::string root_;
  const std::string targetAttribute_;
  std::optional<FolderIdentity> rootIdentity_;

  // The walk under way: the folders from the favourites folder down to the
  // current one (a link back to any of them would never end), and the
  // current folder's path below the favourites folder, shown as progress.
  std::vector<FolderIdentity> walkPath_;
  std::string progressText_;
};

}  // namespace linkmere
