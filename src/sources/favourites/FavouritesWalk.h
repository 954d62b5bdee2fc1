#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "sections/FavouritesWriter.h"
#include "sections/SectionWalk.h"
#include "shared/PageOptions.h"
#include "shared/RunHost.h"
#include "sources/favourites/ReadAhead.h"

namespace linkmere {

// Walks the favourites tree for one run and reports what it finds to a
// writer: the shortcuts whose address is of an included type, and the
// subfolders, nested, when subfolders are included. Before each folder it
// shows the folder as progress, lets the user act, and stops when Cancel
// has been requested; the writer hears of a folder only once the walk has
// gone into it. One walk serves a whole run. Everything it does happens on
// the caller's thread, in that order; only the files are also read ahead of
// it, on threads that touch nothing but the files.
class FavouritesWalk : public SectionWalk {
 public:
  FavouritesWalk(Files& files, RunHost& host, const PageOptions& options, std::string favouritesRoot,
                 FavouritesWriter& writer);

  // The links lying directly in the favourites folder (not its subfolders,
  // which are the top-level folders).
  void WalkRootSection() override;

  // The top-level favourites folder `folderName`: its links, then its
  // subfolders. Reports nothing once Cancel has been requested.
  void WalkFolderSection(const std::string& folderName) override;

  // From now on a subfolder or shortcut file that cannot be read is left
  // out, told to `leaveOut` with the system's reason and its path, and the
  // walk goes on. Without it a subfolder that cannot be read fails the
  // section, and a shortcut that cannot be read has no link, silently. The
  // failure of a top-level folder itself is still the section's.
  void KeepGoing(std::function<void(const std::string& failure)> leaveOut) {
    leaveOut_ = std::move(leaveOut);
  }

 private:
  // `identified`: the folder's identity when it is known already.
  bool Enter(const std::string& folder, std::optional<FolderIdentity> identified = std::nullopt);
  bool WalkEntered(const FolderListing& listing);
  bool AddLinks(const ListedNames& shortcutFiles);
  bool WalkSubfolder(std::string_view name);
  bool WalkEnteredSubfolder(std::string_view name);
  // True when the failure is left out (keeping going); false when it fails the section.
  bool LeftOut(const std::exception& failure);
  bool IsOnWalkPath(const FolderIdentity& identity) const;
  std::optional<UnixSeconds> ModifiedIfWanted(const std::string& path);

  Files& files_;
  RunHost& host_;
  const PageOptions& options_;
  const std::string root_;
  FavouritesWriter& writer_;
  const bool wantsDates_;  // asked once: the page run pays nothing per link for dates
  std::optional<FolderIdentity> rootIdentity_;
  ReadAhead readAhead_;

  // The walk under way: the folders from the favourites folder down to the
  // current one (a link back to any of them would never end), the current
  // folder's path below the favourites folder, shown as progress, and its
  // full path.
  std::vector<FolderIdentity> walkPath_;
  std::string progressText_;
  std::string folderPath_;
  // The listings of the folders on the walk path below the top-level
  // folder, one for each depth, their room reused; in a deque, which never
  // moves them, as the walk goes through their names.
  std::deque<FolderListing> listings_;
  std::function<void(const std::string&)> leaveOut_;
};

}  // namespace linkmere
